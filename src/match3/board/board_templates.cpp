/*
 * Registers the builders from which the board's objects are instantiated by name, and finds the
 * sprites for colours, specials and goals. All three kinds of picture go through `GoalIconSprite`,
 * so they share the "Pieces/" folder and differ only in name.
 */
#include "match3/board/board_templates.h"

#include <fmt/core.h>

#include "engine/motion/animator.h"
#include "engine/resources/resources.h"
#include "engine/scene/templates.h"
#include "match3/board/item_view.h"
#include "match3/board/layer_view.h"
#include "match3/board/square.h"
#include "match3/specials/plane.h"

namespace lunora::match3 {
namespace {

// Indexed by `ItemsTypes`.
constexpr std::array kSpecialNames{"",     "rocket_horizontal", "rocket_vertical",
                                   "bomb", "rainbow",           "plane"};

// The background starts without a sprite; `CreateSquare` picks the light or dark one once the
// position is known.
void BuildSquare(GameObject& object) {
  object.Add<Square>().itemBg = object.Add<SpriteRenderer>(nullptr, BoardSorting::kTile);
}

// Only the child bobs, between 0.3 and 0.2, so the position that `CreateExitArrows` gives the
// object itself is left alone.
void BuildExitArrow(GameObject& object) {
  GameObject& arrow = object.AddChild("Sprite");
  arrow.Add<SpriteRenderer>(Resources::LoadSprite("Board/arrow"), BoardSorting::kObstacle);
  Animator& animator = object.Add<Animator>();
  animator.idle = "bob";
  animator.Define("bob").Animate(arrow, Property::Y, {{0, 0.3f}, {0.5f, 0.2f}, {1, 0.3f}}).Loop();
}

}  // namespace

// Colour 2 gives "Pieces/diamond". `at` throws for a number without a name, so special and
// ingredient pieces must not come here with theirs.
SpritePtr ColorSprite(int color) {
  return GoalIconSprite(kColorNames.at(color));
}

SpritePtr SpecialSprite(ItemsTypes type) {
  return GoalIconSprite(kSpecialNames.at(static_cast<std::size_t>(type)));
}

SpritePtr GoalIconSprite(std::string_view icon) {
  return Resources::LoadSprite(fmt::format("Pieces/{}", icon));
}

void RegisterBoardTemplates() {
  using namespace BoardTemplates;
  Templates::Register(std::string(kSquare), BuildSquare);
  Templates::Register(std::string(kItem), BuildItem);
  Templates::Register(std::string(kPlane), BuildPlane);
  Templates::Register(std::string(kTimeBonus), BuildTimeBonus);
  Templates::Register(std::string(kExitArrow), BuildExitArrow);
  Templates::Register(std::string(kDebris), BuildDebris);
}

}  // namespace lunora::match3
