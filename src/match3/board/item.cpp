/*
 * Carries a piece from its start to its landing, including the change into a special. The logic
 * runs ahead of the picture: `CheckNeedToFall` changes the cell at once, and `StartFalling` later
 * moves the object there. In the same way `nextType` holds a special that is still to come, until
 * `TakeNextType` makes it the current one.
 */
#include "match3/board/item.h"

#include "engine/core/random.h"
#include "engine/scene/templates.h"
#include "foundation/frame/game_constants.h"
#include "match3/board/board_templates.h"
#include "match3/board/feedback.h"
#include "match3/board/item_view.h"
#include "match3/effects/effect_manager.h"
#include "match3/level/level_manager.h"
#include "match3/turn/turn_loop.h"

namespace lunora::match3 {
namespace {

/// One new piece in this many carries extra seconds, in a timed level.
constexpr int kTimeBonusOdds = 28;
/// A shorter way than this is no fall.
constexpr float kShortestFall = 0.5f;
constexpr float kFallSpeedPerStep = 0.2f;
constexpr float kChangeSeconds = 0.5f;
const Vec2 kFuseTip{0.45f, 0.35f};

// Looks left, right and below, but not above, and leaves out the colours found there. With four
// colours, 1 on the left and 2 on the right, 0 and 3 remain. The left side counts only from column
// 2 on. The result may be empty, which `GenColor` has to handle.
std::vector<int> CandidateColors(const LevelManager& level, GridPos pos, int exceptColor) {
  std::vector<int> colors;
  for (int color = 0; color < level.colorLimit; ++color) {
    if (color != exceptColor) colors.push_back(color);
  }
  const auto avoid = [&](GridPos side, bool (Square::*counts)() const) {
    const Square* square = level.board.GetSquare(pos + side);
    if (square && square->item && (square->*counts)()) std::erase(colors, square->item->COLOR);
  };
  if (pos.col > 1) avoid(kLeft, &Square::CanGoInto);
  avoid(kRight, &Square::CanGoOut);
  avoid(kBottom, &Square::CanGoOut);
  return colors;
}

// Whatever is not a rocket, bomb or rainbow gets the plane's sound, so call it only for specials,
// as `ChangeType` does.
Sound AppearSound(ItemsTypes type) {
  if (IsRocket(type)) return Sound::rocketAppear;
  if (type == ItemsTypes::PAINTBOMB) return Sound::bombAppear;
  return type == ItemsTypes::RAINBOW ? Sound::rainbowAppear : Sound::planeAppear;
}

}  // namespace

bool Item::IsPlain() const {
  return currentType == ItemsTypes::NONE && nextType == ItemsTypes::NONE && IsPlainColor(COLOR) &&
         !destroying;
}

void Item::Start() {
  if (nextType != ItemsTypes::NONE) {
    // A special that a match left behind appears in its cell, not above it.
    TakeNextType();
    Land(false);
    Object().opacity = 1;
    return;
  }
  // Needs `square` to be set, because the colour depends on the cell's neighbours.
  GenColor();
  StartFalling();
  if (LevelManager::THIS().limitType == LIMIT::TIME && Random::Range(0, kTimeBonusOdds) == 1) {
    timeBonus_ = Instantiate(BoardTemplates::kTimeBonus, Object());
  }
}

void Item::GenColor(int exceptColor, bool onlyNONEType) {
  if (IsIngredient() || (!onlyNONEType && TryBecomeIngredient())) return;
  const LevelManager& level = LevelManager::THIS();
  const std::vector<int> colors = CandidateColors(level, square->pos, exceptColor);
  // When the neighbours rule out every colour, any colour will do, even `exceptColor`.
  SetColor(colors.empty() ? Random::Range(0, level.colorLimit) : Random::Pick(colors));
}

void Item::SetColor(int color) {
  // Only the step from a plain colour to the special one is remembered. Setting the special colour
  // a second time does not overwrite `prevColor`.
  if (color == kSpecialColor && IsPlainColor(COLOR)) prevColor = COLOR;
  COLOR = color;
  if (IsPlainColor(color)) sprRenderer->sprite = ColorSprite(color);
}

bool Item::TryBecomeIngredient() {
  const LevelManager& level = LevelManager::THIS();
  // A piece in the last row never becomes an ingredient.
  if (square->pos.row + 1 >= level.board.squaresArray.maxRows) return false;
  for (const TargetObject& goal : level.targetObject) {
    // The fewer moves are left, the likelier it comes.
    if (goal.type != Target::INGREDIENT || Random::Range(0, level.Limit) != 0) continue;
    // Counts over `AllPieces`, so an ingredient that has left its cell but is not yet destroyed
    // still counts. With a goal count of 2 and one in play another may come; with two in play none
    // does.
    const auto inPlay = std::ranges::count_if(level.board.AllPieces(), [&](const Item* piece) {
      return piece->ingredient_ == goal.icon;
    });
    if (inPlay >= goal.GetCount()) continue;
    BecomeIngredient(goal.icon);
    return true;
  }
  return false;
}

void Item::BecomeIngredient(std::string_view icon) {
  COLOR = kIngredientColor;
  currentType = ItemsTypes::INGREDIENT;
  ingredient_ = icon;
  sprRenderer->sprite = GoalIconSprite(icon);
  Object().name = "ingredient_" + std::to_string(COLOR);
  LevelManager::THIS().turn->swingIngredient.Connect(*this, &Item::Swing);
}

// Without a special in `nextType` it does nothing, and `changed` is not called either.
void Item::ChangeType(Action changed) {
  if (!IsSpecial(nextType)) return;
  anim->SetTrigger("appear");
  PlayWithPulse(AppearSound(nextType));
  if (nextType == ItemsTypes::PAINTBOMB) {
    specialTileVFX_ = EffectManager::Instance()->EnableEffect(Effect::Bomb_Fuse_Eff, {}, false, 0,
                                                              &sprRenderer->Object());
    if (specialTileVFX_) specialTileVFX_->position = kFuseTip;
  }
  // The colour changes at once, while `currentType` and the sprite wait for the clip's event in
  // `IEChangeType`.
  SetColor(kSpecialColor);
  StartRoutine(IEChangeType(std::move(changed)));
}

Routine Item::IEChangeType(Action changed) {
  while (!appeared_) co_await FixedStep();
  // `Start` may have taken `nextType` during the wait. The routine then ends without calling
  // `changed`.
  if (nextType == ItemsTypes::NONE) co_return;
  TakeNextType();
  co_await Seconds(kChangeSeconds);
  if (changed) changed();
}

void Item::TakeNextType() {
  // Emptying `nextType` matters: `IEDestroy` would otherwise leave the same special behind again
  // when this one is destroyed.
  currentType = std::exchange(nextType, ItemsTypes::NONE);
  sprRenderer->sprite = SpecialSprite(currentType);
  if (currentType == ItemsTypes::PAINTBOMB) AddBombIdle(*this);
}

void Item::Swing(bool swinging) {
  anim->SetBool("swing", swinging);
}

// `target` must be free, or its piece loses its cell. The old cell is emptied first, as `square`
// no longer leads to it after the last line.
void Item::CheckNeedToFall(Square& target) {
  square->item = nullptr;
  target.item = this;
  square = target;
}

void Item::StartFalling() {
  if (falling) return;
  if (glm::distance(Object().position, square->Object().position) <= kShortestFall) {
    return Land(false);
  }
  falling = true;
  justCreatedItem = false;
  StartRoutine(IEFall());
}

Routine Item::IEFall() {
  const Vec2 start = Object().position;
  // More than `kShortestFall`, as `StartFalling` lands nearer pieces itself, so the division below
  // never meets zero.
  const float distance = glm::distance(start, square->Object().position);
  float speed = GameConstants::FALLING_SPEED;
  for (float elapsed = 0, progress = 0; progress < 1;) {
    co_await FixedStep();
    elapsed += Time::kFixedStep;
    speed += kFallSpeedPerStep;
    progress = std::min(elapsed * speed / distance, 1.f);
    // The cell's position is read anew in each step, so a piece that gets another cell on its way
    // heads for that one. `distance` still measures the first way.
    Object().position = Lerp(start, square->Object().position, progress);
    Object().opacity = std::max(Object().opacity, progress);
  }
  // The bounce is decided before `Land` clears `isPushed`.
  Land(!isPushed && !destroying);
}

void Item::Land(bool bounce) {
  Object().position = square->Object().position;
  if (bounce) anim->SetTrigger("stop");
  isPushed = falling = justCreatedItem = false;
}

}  // namespace lunora::match3
