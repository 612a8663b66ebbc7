/*
 * Builds the objects that a group of goals needs. `AddTargetsGroup` makes only the empty row or
 * column; `AddTargetIcon` adds an icon wired to its image, label and mark, whose picture and count
 * come later from `TargetIcon::SetTarget`.
 */
#include "engine/resources/resources.h"
#include "engine/ui/layout_group.h"
#include "foundation/kit/controls.h"
#include "foundation/kit/kit.h"
#include "foundation/kit/style.h"
#include "match3/hud/targets_group.h"

namespace lunora::match3 {
namespace {

struct IconLayout {
  Vec2 size;
  Place picture;
  Place count;
};

IconLayout LayoutFor(TargetType type) {
  if (type == TargetType::Panel) {
    // Picture and count sit side by side: of a width from -110 to 110, the picture takes -106 to 2
    // and the count 4 to 108.
    return {{220, 108}, Place::At({-52, 0}, {108, 108}), Place::At({56, 0}, {104, 76})};
  }
  return {{180, 200}, Place::At({0, 34}, {132, 132}), Place::At({0, -66}, {176, 68})};
}

}  // namespace

TargetsGroup& AddTargetsGroup(GameObject& parent, std::string name, const Place& place,
                              TargetType type) {
  const bool isColumn = type == TargetType::Panel;
  LayoutGroup& layout =
      Kit::Group(parent, std::move(name), place,
                 isColumn ? LayoutGroup::kOneColumn : LayoutGroup::kOneRow, {4, 4});
  layout.fitHeight = isColumn;
  return layout.Object().Add<TargetsGroup>(type);
}

TargetIcon& AddTargetIcon(GameObject& row, TargetType type) {
  const IconLayout layout = LayoutFor(type);
  GameObject& object = row.AddChild("TargetIcon", Place::At({0, 0}, layout.size));
  auto& icon = object.Add<TargetIcon>();
  icon.imageRenderer = Kit::Picture(object, "imageRenderer", "", layout.picture);
  icon.textObj = Kit::Text(object, "textObj", "", layout.count, Lettering::Ink(58));
  // `SetTarget` looks for `TargetText` on the label's own object, so it has to be added there. It
  // does nothing until it is given a function.
  icon.textObj->Object().Add<TargetText>().textObject = icon.textObj;
  icon.checkObject = Kit::Picture(object, "checkObject", "", layout.count);
  // The order matters: `TargetIcon::Update` takes the first for a goal met and the second for one
  // failed.
  icon.checkUncheck = {Resources::LoadSprite("Board/goal_met"),
                       Resources::LoadSprite("Board/goal_missed")};
  return icon;
}

}  // namespace lunora::match3
