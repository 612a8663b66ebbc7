#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/popups/popups.h"
#include "meta/reward/reward_display_item.h"

namespace lunora::meta {

/// What the reward popup asks of the home, as `Service<RewardEvents>()`.
struct RewardEvents {
  Signal<> inventoryRequested;
  /// It was tapped away during the tutorial, upon which the furniture shop closes too.
  Signal<> dismissedInTutorial;
};

/// One tile of the reward popup.
class ItemReceivingController : public Component {
 public:
  Ref<Image> icon;
  Ref<Label> textQuantity;

  void SetIcon(SpritePtr sprite) { icon->sprite = std::move(sprite); }
  void SetQuantity(std::string quantity) { textQuantity->text = std::move(quantity); }
  void SetBonusReward(const BonusReward& reward);
};

/// Shows what the player has just received. It grants nothing: callers grant before they show it,
/// and grant the second half of a doubled prize when it calls back.
class PopupRewardReceivingManager : public Popup<PopupRewardReceivingManager> {
 public:
  enum class Type { RECEIVE_REWARD, RECEIVE_ITEM_BOUGHT, RANK_REWARD };

  /// The arguments of one `Show`.
  struct Showing {
    std::vector<RewardDisplayItem> value;
    Type type;
    Action callback;
    Action doubleReward;
    bool isDouble;
    std::string content;
  };

  static constexpr PopupTemplate kTemplate{"Prefabs/LuckyWheel/PopupRewardReceiving",
                                           PopupCanvas::Three};
  static constexpr std::size_t maxPerRow = 9;

  /// The first and the second row of tiles.
  Ref<GameObject> listItemHolder;
  Ref<GameObject> secondListItemHolder;
  /// A purchase's part, with its message and its two buttons.
  Ref<GameObject> buyPanel;
  Ref<Label> contentText;
  Ref<GameObject> buyButtons;
  /// A prize's part, and on top of that a rank's.
  Ref<GameObject> luckyPanel;
  Ref<GameObject> leaderboard;
  Ref<Label> leaderboardContent;
  Ref<Button> doubleRewardBtn;
  /// Tells how to go on wherever no button does.
  Ref<GameObject> tapHint;
  std::vector<Ref<ItemReceivingController>> listItem;

  /// `callback` runs when it closes. With `isDouble` it offers an ad, after which `doubleReward`
  /// runs. `content` heads the message. It waits for a popup that is still opening.
  static void Show(std::vector<RewardDisplayItem> value, Type type, Action callback = {},
                   Action doubleReward = {}, bool isDouble = false, std::string content = {});

  void Appear() override;
  void Disappear(Action onClose = {}) override;
  void InitUI(Showing showing);

  void ButtonLeftEvent();
  void ButtonRightEvent();
  void DoubleRewardClick();
  void OnPointerClick();

 private:
  void SetData(std::vector<RewardDisplayItem> value, Type type, Action callback, bool isDouble);
  void InitUI(Action doubleReward, const std::string& content);
  ItemReceivingController& Tile(std::size_t index);
  void Double();

  Type type_ = Type::RECEIVE_REWARD;
  std::vector<RewardDisplayItem> data_;
  Action doubleReward_;
  Action onClose_;
};

void BuildPopupRewardReceiving(GameObject& object);
/// Adds a tile to `row`.
ItemReceivingController& BuildRewardTile(GameObject& row);
/// Sizes the rows to the tiles that `popup` shows now, and pops those in one after the other.
void PresentRewardTiles(PopupRewardReceivingManager& popup);

}  // namespace lunora::meta
