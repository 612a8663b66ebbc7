/*
 * Measures a group of matched pieces by its extent across and down, and derives from the two
 * counts the special piece it leaves. Pieces are counted in one by one, two crossing runs can be
 * merged, and the resulting type then gives the group its rank.
 */
#include "match3/rules/combine.h"

#include <stdexcept>

namespace lunora::match3 {
namespace {

// The order of the tests matters: five in a line beats a crossing, and a crossing beats a line of
// four. So 5 x 3 gives a rainbow, 4 x 3 a bomb, 4 x 2 a stripe, 3 x 2 a plane and 3 x 1 nothing.
ItemsTypes SpecialOfExtent(int across, int down) {
  if (across > 4 || down > 4) return ItemsTypes::RAINBOW;
  if (across >= 3 && down >= 3) return ItemsTypes::PAINTBOMB;
  if (across == 4) return ItemsTypes::VERTICAL_STRIPPED;
  if (across == 3) return down == 2 ? ItemsTypes::PLANE : ItemsTypes::NONE;
  if (down == 4) return ItemsTypes::HORIZONTAL_STRIPPED;
  if (across == 2 && down >= 2) return ItemsTypes::PLANE;
  return ItemsTypes::NONE;
}

}  // namespace

void Combine::AddingItem(GridPos item) {
  // This test accepts an empty group, so the first piece counts as across and `CompareRows` can
  // rely on a last piece.
  if (CompareColumns(item)) {
    const bool otherRow = latestItemPositionH.row > -1 && latestItemPositionH.row != item.row;
    hCount = otherRow ? 1 : hCount + 1;
    latestItemPositionH = item;
  } else if (CompareRows(item)) {
    const bool otherColumn = latestItemPositionV.col > -1 && latestItemPositionV.col != item.col;
    vCount = otherColumn ? 1 : vCount + 1;
    latestItemPositionV = item;
  }
  // The first piece is also the first of its column. Without this, a run down of three would end
  // with a `vCount` of 2.
  if (hCount >= 1 && vCount == 0) vCount = 1;
  items.push_back(item);
}

void Combine::RemoveItem(GridPos item) {
  const auto listed = std::ranges::find(items, item);
  if (listed == items.end()) return;
  if (CompareColumns(item)) {
    --hCount;
  } else if (CompareRows(item)) {
    --vCount;
  }
  items.erase(listed);
}

void Combine::SetNextItemType() {
  nextType = SpecialOfExtent(hCount, vCount);
}

int Combine::Priority() const {
  switch (nextType) {
    case ItemsTypes::NONE:
      return 1;
    case ItemsTypes::PLANE:
      return 2;
    case ItemsTypes::HORIZONTAL_STRIPPED:
    case ItemsTypes::VERTICAL_STRIPPED:
      return 3;
    case ItemsTypes::PAINTBOMB:
      return 4;
    case ItemsTypes::RAINBOW:
      return 5;
    default:
      throw std::logic_error("no match makes an ingredient");
  }
}

Combine MergeCombines(const Combine& first, const Combine& second) {
  Combine merged;
  merged.items = first.items;
  merged.items.insert(merged.items.end(), second.items.begin(), second.items.end());
  // The crossing piece is in both runs, so one is taken off. Three across (3 x 1) and three down
  // (1 x 3) give 3 + 1 - 1 = 3 each way, a bomb.
  merged.vCount = first.vCount + second.vCount - 1;
  merged.hCount = first.hCount + second.hCount - 1;
  merged.SetNextItemType();
  return merged;
}

}  // namespace lunora::match3
