/*
 * Refreshes a label on every Update with the number that its object's name selects. "Limit" is
 * shown as moves or as a clock, depending on the level's limit type; the other names give a plain
 * number. A name that matches nothing leaves the text as it was.
 */
#include "match3/hud/counter.h"

#include <fmt/core.h>

#include <optional>

#include "engine/core/time.h"
#include "foundation/kit/style.h"
#include "foundation/player/user_data_manager.h"
#include "match3/effects/sound_base.h"
#include "match3/global/init_script.h"
#include "match3/level/level_manager.h"

namespace lunora::match3 {
namespace {

constexpr int kFewMoves = 5;
constexpr int kFewSeconds = 30;
constexpr double kWarningInterval = 30;
constexpr float kClockScale = 0.68f;
const Color kWarningColor = Rgb(0xd80000);

std::optional<int> NumberNamed(std::string_view name, const LevelManager& level) {
  if (name == "TargetBlocks") return level.TargetBlocks;
  if (name == "TargetIngr1") return level.ingrCountTarget[0];
  if (name == "TargetIngr2") return level.ingrCountTarget[1];
  if (name == "TargetScore") return level.star1;
  if (name == "Lifes") return InitScript::Instance()->GetLife();
  if (name == "Gems") return Service<LevelCounters>().Gems;
  return std::nullopt;
}

}  // namespace

void Counter_::OnEnable() {
  txt_ = Object().Get<Label>();
  // Read only on enabling, so the "Level" label does not follow a later change until it is enabled
  // again.
  levelNum_ = UserDataManager::Instance()->Level();
  lastTime_ = 0;
}

void Counter_::Update() {
  const LevelManager& level = LevelManager::THIS();
  const std::string& name = Object().name;
  if (name == "Limit") {
    // The limit may drop below zero; the label stops at 0.
    const int left = std::max(level.Limit, 0);
    return level.limitType == LIMIT::MOVES ? ShowMoves(left) : ShowTime(left);
  }
  const auto number = name == "Level" ? levelNum_ : NumberNamed(name, level);
  if (number) txt_->text = std::to_string(*number);
}

void Counter_::ShowMoves(int moves) {
  txt_->text = fmt::format("<sprite index=0>{}", moves);
  Object().scale = Vec2(1);
  if (moves > kFewMoves) txt_->style.color = kWhite;
}

void Counter_::ShowTime(int seconds) {
  // 95 seconds become "01:35".
  txt_->text = fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
  Object().scale = Vec2(kClockScale);
  const bool urgent = seconds <= kFewSeconds && LevelManager::THIS().IsPlaying();
  txt_->style.color = urgent ? kWarningColor : kWhite;
  txt_->style.outlineColor = urgent ? kWhite : Palette::Plum;
  // The urgent stretch is no longer than the interval, so one countdown sounds the warning once.
  // Leaving play turns the colours back but keeps lastTime_, so a quick return does not repeat the
  // sound.
  if (urgent && Time::Now() - lastTime_ > kWarningInterval) {
    SoundBase::Play(Sound::timeOut);
    lastTime_ = Time::Now();
  }
}

}  // namespace lunora::match3
