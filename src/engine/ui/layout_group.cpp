/*
 * Places children in two passes: the first cuts them into rows and measures the whole block, the
 * second sets positions from the space left over. Fitting the object comes between the two, as it
 * changes that space.
 */
#include "engine/ui/layout_group.h"

#include <span>

namespace lunora::inline engine {
namespace {

using Row = std::span<GameObject* const>;

Vec2 RowSize(Row row, float gap) {
  // Expects at least one child, as there is one gap fewer than children.
  Vec2 size{gap * static_cast<float>(row.size() - 1), 0};
  for (const GameObject* child : row)
    size = {size.x + child->size.x, std::max(size.y, child->size.y)};
  return size;
}

}  // namespace

void LayoutGroup::Arrange() {
  GameObject& object = Object();
  std::vector<GameObject*> children = object.Children();
  std::erase_if(children, [](const GameObject* child) { return !child->IsActiveSelf(); });

  // With no children this is 0, but then the loop below does not run.
  const std::size_t perRow = columns > 0 ? static_cast<std::size_t>(columns) : children.size();
  std::vector<Row> rows;
  Vec2 block{0};
  for (std::size_t first = 0; first < children.size(); first += perRow) {
    const Row row = Row(children).subspan(first, std::min(perRow, children.size() - first));
    const Vec2 size = RowSize(row, spacing.x);
    block = {std::max(block.x, size.x), block.y + size.y + (rows.empty() ? 0 : spacing.y)};
    rows.push_back(row);
  }

  // Negative when the object is too large, so fitting shrinks as well as grows.
  const Vec2 lacking = block + padding.Total() - object.Size();
  object.size += Vec2(fitWidth ? lacking.x : 0, fitHeight ? lacking.y : 0);
  const Vec2 spare = object.Size() - padding.Total() - block;

  // Heights run downwards from the upper edge as negatives. With a padding of 10 and 40 spare, an
  // `align.y` of 0.5 starts at -30, and 1 starts at -10.
  float top = -padding.top - spare.y * (1 - align.y);
  for (const Row row : rows) {
    const Vec2 size = RowSize(row, spacing.x);
    // A grid's last row keeps to the columns; in a single column each row is aligned by itself.
    const float width = columns == kOneColumn ? size.x : block.x;
    float left = padding.left + (spare.x + block.x - width) * align.x;
    for (GameObject* child : row) {
      const float bottom = top - size.y + (size.y - child->size.y) * align.y;
      child->anchorMin = child->anchorMax = Anchor::TopLeft;
      // `left` and `bottom` give the child's lower left corner, while its position is that of its
      // pivot.
      child->position = Vec2(left, bottom) + child->pivot * child->size;
      left += child->size.x + spacing.x;
    }
    top -= size.y + spacing.y;
  }
}

}  // namespace lunora::inline engine
