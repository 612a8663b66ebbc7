/*
 * Plays a booster's sound and effect at once and lets it act on the board later. The hammer, the
 * cart and the magnet go through StrikeAfter, which blocks dragging, waits, strikes and then asks
 * the turn to look for matches. The wand skips that path and hands the board to the filler in the
 * same call.
 */
#include "match3/boosters/booster_strikes.h"

#include "match3/board/feedback.h"
#include "match3/level/level_manager.h"
#include "match3/specials/blasts.h"
#include "match3/turn/board_filler.h"
#include "match3/turn/turn_loop.h"

namespace lunora::match3 {
namespace {

/// The seconds from a booster's use until it strikes, and until its effect is taken away.
struct Timing {
  float strike;
  float effect;
};

constexpr Timing kHammer{1, 2};
constexpr Timing kCart{1.5f, 3};
constexpr Timing kMagnet{1, 1.5f};
constexpr float kWandSeconds = 5;

const Vec2 kHammerOffset{1.6f, 0.5f};
constexpr float kCartLift = 0.5f;

/// Blocks the board, runs `strike` after `seconds`, and lets the cascade follow.
void StrikeAfter(float seconds, Action strike) {
  TurnLoop& turn = *LevelManager::THIS().turn;
  turn.SetDragBlocked(true);
  // The strike runs first, so that the turn goes on from the board as the booster left it.
  turn.After(seconds, [&turn, strike = std::move(strike)] {
    strike();
    turn.FindMatchDelay();
  });
}

}  // namespace

void SwingHammer(const Item& piece) {
  SoundBase::Play(Sound::hammerShowUp);
  ShowEffect(Effect::VFX_Game_Hammer, piece.WorldPosition() + kHammerOffset, kHammer.effect);
  // Keeps the square, not the piece, and looks up what lies there when the blow falls. An empty
  // square is skipped, but the sound and the cascade still follow.
  StrikeAfter(kHammer.strike, [square = piece.square] {
    if (square->item) square->item->DestroyItem();
    PlayWithPulse(Sound::hammerStrike);
  });
}

void RollCart(Item& piece) {
  SoundBase::Play(Sound::cartGetReady);
  ShowEffect(Effect::VFX_Game_Cart, {Hit::kCartStartX, piece.WorldPosition().y + kCartLift},
             kCart.effect);
  StrikeAfter(kCart.strike, [from = Ref(piece)] {
    SoundBase::Play(Sound::cartGo);
    // The piece may be gone after 1.5 seconds. Then no row is cleared, yet the turn still goes on.
    if (from) DestroyHorizontal(*from, true);
  });
}

void PullWithMagnet(Item& piece) {
  SoundBase::Play(Sound::magnet);
  const Vec2 at = piece.WorldPosition();
  const Ref<GameObject> magnet = ShowEffect(Effect::VFX_Game_Magnet, at, kMagnet.effect);
  ShowEffect(Effect::Electric_01, {at.x, 0}, kMagnet.effect);
  StrikeAfter(kMagnet.strike, [from = Ref(piece), magnet] {
    if (from) DestroyVertical(*from, magnet);
  });
}

void WaveWand() {
  LevelManager& level = LevelManager::THIS();
  ShowEffect(Effect::VFX_Magic_Wand, {0, 0}, kWandSeconds);
  SoundBase::Play(Sound::shuffleStart);
  level.SetGameStatus(GameState::RegenLevel);
  level.filler->ReGenLevel();
}

}  // namespace lunora::match3
