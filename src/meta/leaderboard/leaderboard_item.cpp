#include "meta/leaderboard/leaderboard_item.h"

#include <fmt/format.h>

#include <array>

#include "engine/resources/resources.h"
#include "meta/leaderboard/leaderboard_rules.h"

namespace lunora::meta {
namespace {

constexpr std::array<std::string_view, kRewardedRanks> kChests{
    "Leaderboard/chest_gold", "Leaderboard/chest_silver", "Leaderboard/chest_bronze"};
const Vec2 kChestPanelOffset{0, 112};

}  // namespace

void LeaderboardItem::SetData(int rank, std::string name, int score, bool isUser,
                              ChestClick chestClick) {
  rank_ = rank;
  chestClick_ = std::move(chestClick);
  rankText->text = RankText(rank);
  nameText->text = std::move(name);
  scoreText->text = std::to_string(score);
  userBg->SetActive(isUser);
  normalBg->SetActive(!isUser);

  const bool hasMedal = rank <= kRewardedRanks;
  rankText->Object().SetActive(!hasMedal);
  rankBackground->sprite = Resources::LoadSprite(
      hasMedal ? fmt::format("Leaderboard/medal_{}", rank) : "Leaderboard/rank");
  chestButton->Object().SetActive(hasMedal && chestClick_);
  if (hasMedal) chestImage->sprite = Resources::LoadSprite(kChests.at(rank - 1));
}

void LeaderboardItem::ToggleChestButton() {
  chestClick_(rank_, chestButton->Object().WorldPosition() + kChestPanelOffset);
}

}  // namespace lunora::meta
