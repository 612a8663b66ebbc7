/*
 * Fires a rainbow at a partner and picks the outcome by the partner's type. CheckRainbow sends
 * lasers at one colour, to destroy its pieces or turn them into specials, or starts
 * DestroyDoubleBomb for two rainbows. The single-rainbow paths share ShootColor, which ties each
 * laser's arrival to the turn through Awaited. A delayed callback then destroys the spent rainbow
 * and releases the partner. FireLoneRainbow finds a partner first and takes the same route.
 */
#include "match3/specials/rainbow.h"

#include "engine/core/random.h"
#include "engine/motion/tween.h"
#include "match3/board/feedback.h"
#include "match3/effects/effect_manager.h"
#include "match3/level/level_manager.h"
#include "match3/rules/blast_areas.h"
#include "match3/rules/board_queries.h"
#include "match3/specials/random_stripe.h"
#include "match3/turn/turn_loop.h"

namespace lunora::match3 {
namespace {

constexpr float kSpinSeconds = 1.5f;
const Vec2 kSpinLift{0, 0.5f};
constexpr float kSecondsPerLaser = 0.1f;

constexpr float kDoubleVfxWait = 2.5f;
constexpr float kDoubleSpinSeconds = 2.1f;
constexpr int kSwings = 5;
constexpr float kSwingSeconds = 0.3f;
constexpr float kGlowSeconds = 0.75f;
constexpr float kSecondsPerColumn = 0.05f;

/// Sends a laser to every piece of `color`, and tells how many there are. `strike` gets those
/// that nothing else has taken by then.
int ShootColor(int color, Vec2 source, const std::function<void(Item&)>& strike) {
  LevelManager& level = LevelManager::THIS();
  int lasers = 0;
  for (Item* item : level.board.GetItems()) {
    if (item->COLOR != color) continue;
    ++lasers;
    Action arrive = level.turn->Awaited([target = Ref(item), strike] {
      // A piece can be gone or already breaking when its laser lands, so both are checked on
      // arrival and not at launch. The count includes such pieces.
      if (target && !target->destroying) strike(*target);
    });
    EffectManager::Instance()->EnableRainbowEffect(source, item->WorldPosition(), arrive);
  }
  return lasers;
}

void DestroyColor(int color, Vec2 source) {
  SoundBase::Play(Sound::normalTileDestroyedByRainbow);
  ShootColor(color, source, [](Item& item) { item.DestroyItem(); });
}

/// Gives the seconds that the rainbow needs for it.
float SetTypeByColor(int color, ItemsTypes kind, Vec2 source) {
  const int lasers = ShootColor(color, source, [kind](Item& item) {
    // The stripe is drawn for each piece as it is struck, so one rainbow can leave both directions
    // on the board.
    item.nextType = IsRocket(kind) ? RandomStripe() : kind;
    // The hold lasts until the change of type calls back.
    item.Hold();
    item.ChangeType([&item] { item.Release(); });
  });
  // Nine lasers give 0.1 * (1 + 9) = 1 second, and none still gives 0.1.
  return kSecondsPerLaser * static_cast<float>(1 + lasers);
}

Routine DestroyDoubleBomb(int col, Vec2 at) {
  LevelManager& level = LevelManager::THIS();
  level.turn->WaitForVFX(kDoubleVfxWait);
  const Vec2 middle = at + kSpinLift;
  const Ref<GameObject> first = ShowEffect(Effect::Spinning, middle, kDoubleSpinSeconds);
  const Ref<GameObject> second = ShowEffect(Effect::Spinning, middle, kDoubleSpinSeconds);
  // Six steps of 0.3 seconds, 1.8 in all, fit within the 2.1 seconds of the spin. Odd steps put
  // the first rainbow on the right, even ones on the left, and step 0 brings both to the middle
  // with the glow.
  for (int swing = kSwings; swing >= 0; --swing) {
    const Vec2 apart{swing == 0 ? 0 : swing % 2 == 1 ? 1 : -1, 0};
    if (swing == 0) ShowEffect(Effect::Spin_Match_Glow, at, kGlowSeconds);
    if (first) Tweens::MoveInWorld(*first, middle + apart, kSwingSeconds);
    if (second) Tweens::MoveInWorld(*second, middle - apart, kSwingSeconds);
    co_await Seconds(kSwingSeconds);
  }

  ++level.turn->comboCount;
  const GridSize grid = level.board.squaresArray;
  // Clears two columns a pass, moving outwards. From column 3 of 9 the pairs are 3 and 2, 4 and 1,
  // 5 and 0, and then the left index runs below 0 while the right goes on to 8. The loop relies on
  // the lookup giving no pieces for a column off the grid.
  for (int right = col, left = col - 1; right < grid.maxCols || left >= 0; ++right, --left) {
    for (const int column : {right, left}) {
      for (Item* item : level.board.GetItems(GetColumn(grid, column))) item->DestroyItem();
    }
    co_await Seconds(kSecondsPerColumn);
  }
  level.turn->FindMatches();
}

}  // namespace

void CheckRainbow(Item& rainbow, Item& partner) {
  if (rainbow.currentType != ItemsTypes::RAINBOW || partner.IsIngredient()) return;
  LevelManager& level = LevelManager::THIS();
  TurnLoop& turn = *level.turn;
  const Vec2 source = rainbow.WorldPosition();
  rainbow.Defuse();
  rainbow.sprRenderer->SetEnabled(false);
  turn.WaitForVFX(kSpinSeconds);
  SoundBase::Play(Sound::rainbowSpin);

  // Stays 0 unless a colour is being turned into specials, the one case that reports a time of its
  // own.
  float seconds = 0;
  if (partner.currentType == ItemsTypes::RAINBOW) {
    partner.Defuse();
    partner.sprRenderer->SetEnabled(false);
    const Vec2 between = (source + partner.WorldPosition()) / 2.f;
    turn.WaitFor(turn.StartRoutine(DestroyDoubleBomb(rainbow.square->pos.col, between)));
  } else {
    ShowEffect(Effect::Spinning, source + kSpinLift, kSpinSeconds);
    if (partner.currentType == ItemsTypes::NONE) {
      DestroyColor(partner.COLOR, source);
    } else {
      // A special partner brings the colour it had before. If that was no plain colour, the
      // commonest one on the board is used.
      const int color =
          IsPlainColor(partner.prevColor) ? partner.prevColor : GetMostColor(level.board.State());
      seconds = SetTypeByColor(color, partner.currentType, source);
    }
  }

  partner.Hold();
  // Either piece may be gone when this runs, so both are captured as Ref and checked.
  turn.After(seconds, [&turn, spent = Ref(rainbow), held = Ref(partner)] {
    if (spent) spent->DestroyItem();
    ++turn.comboCount;
    if (held) held->Release();
  });
}

void FireLoneRainbow(Item& rainbow) {
  const Board& board = LevelManager::THIS().board;
  std::vector<Item*> partners =
      board.GetItems(board.squaresArray.GetAllNeighbors(rainbow.square->pos));
  std::erase_if(partners, [](const Item* item) { return !item->IsPlain(); });
  // With no plain neighbour the board is asked for a random piece, and if it has none the rainbow
  // does not fire.
  Item* partner = partners.empty() ? board.GetRandomItem(true) : Random::Pick(partners);
  if (partner) CheckRainbow(rainbow, *partner);
}

}  // namespace lunora::match3
