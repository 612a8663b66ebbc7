#include "meta/leaderboard/leaderboard_overlays.h"

#include <fmt/format.h>

#include "foundation/config/game_data_manager.h"
#include "foundation/frame/sprite_asset.h"
#include "foundation/util/helper.h"
#include "meta/leaderboard/leaderboard_rules.h"

namespace lunora::meta {
namespace {

constexpr float kHelpInSeconds = 0.4f;
constexpr float kHelpOutSeconds = 0.2f;

std::string RewardText(std::string_view sprite, int count) {
  return fmt::format("<sprite name=\"{}\"></size>\n x{}", sprite, count);
}

}  // namespace

void LeaderboardOverlays::OnEnable() {
  helpShown_ = false;
  toturialForm->SetActive(false);
  CloseChest();
}

void LeaderboardOverlays::OnClickChest(int rank, bool daily, Vec2 position) {
  const int index = rank - 1 + (daily ? 0 : kRewardedRanks);
  if (openChest_ == index) return CloseChest();

  Fill(GameDataManager::Instance()->GameConfig.listReward.at(index));
  openChest_ = index;
  chestRewardsPopup->SetWorldPosition(position);
  chestRewardsPopup->SetActive(true);
  disactiveArea->SetActive(true);
}

void LeaderboardOverlays::OnToturialButtonClick() {
  if (helpShown_) return OnScreenClick();
  helpShown_ = true;
  CloseChest();
  toturialForm->SetActive(true);
  toturialForm->scale = Vec2(0);
  Tweens::Cancel(*toturialForm);
  Tweens::Scale(*toturialForm, 1, kHelpInSeconds).With(Ease::OutElastic);
}

void LeaderboardOverlays::OnScreenClick() {
  if (std::exchange(helpShown_, false)) {
    Tweens::Cancel(*toturialForm);
    Tweens::Scale(*toturialForm, 0, kHelpOutSeconds).With(Ease::InSine).Then([this] {
      toturialForm->SetActive(false);
    });
  }
  CloseChest();
}

void LeaderboardOverlays::CloseChest() {
  openChest_.reset();
  chestRewardsPopup->SetActive(false);
  disactiveArea->SetActive(helpShown_);
}

void LeaderboardOverlays::Fill(const RankReward& chest) {
  std::vector texts{RewardText(SpriteAsset::GOLD_3, chest.gold)};
  for (const BonusReward& item : chest.item) {
    texts.push_back(RewardText(Helper::RewardSprite(item), item.value));
  }
  texts.resize(rewards.size());
  for (std::size_t i = 0; i < rewards.size(); ++i) rewards[i]->text = texts[i];
}

}  // namespace lunora::meta
