#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "foundation/frame/singleton.h"
#include "foundation/kit/my_button.h"
#include "foundation/player/user_data.h"
#include "foundation/popups/popups.h"

namespace lunora::home {

class AdjustPanel;

/// The controller of the home. It starts the scene and plays the popups that greet the player
/// (menu_manager.cpp), answers the main menu's buttons (menu_buttons.cpp), and runs the two modes
/// that change the room: adjusting one piece (edit/adjust_mode.cpp) and enlarging the floor
/// (edit/expand_mode.cpp).
class MenuManager : public Singleton<MenuManager> {
 public:
  /// The canvas of the menu and of the adjust panel.
  Ref<GameObject> mainCanvas;
  Ref<GameObject> uiMainMenu;
  Ref<AdjustPanel> uiAdjutsFurn;
  Ref<MyButton> playMatch3Btn, shopBtn, buttonPopupInventory;
  Ref<Label> buttonPlayMatch3Text;
  /// Shown while sprites are being downloaded.
  Ref<GameObject> loadingBox;
  Ref<SpriteRenderer> spriteChapterBackground, spriteChapterForeground;
  /// Stands in for the icon of whatever is locked or missing.
  SpritePtr LockSprite;
  /// The furniture shop, once it has been opened.
  Ref<Popups> popupShop;
  int levelEachChapter = 100;
  /// The chapters that there are: the last opens no other.
  int chapters = 1;

  /// Raised whenever either edit mode is set, changed or not.
  Signal<> OnAdjustModeChange;

  void InitRoomGrid();
  void ShowMainMenuUI();
  void InitHUD();
  void SetChapterBackground();
  void ClearBackground();
  /// Queues a popup to greet the player with.
  void AddPopupShow(Action action) { showPopupList_.push_back(std::move(action)); }
  /// Queues the opening of the next chapter, if the player's level has earned it.
  void CheckUnlockNewLevel();
  /// The level that unlocks a chapter.
  int LevelRequire(int chapterId) const { return chapterId * levelEachChapter; }
  /// Loads the home anew with another room.
  void ChangeRoomClicked(int id);
  GameObject& GetInventoryTransform() const { return buttonPopupInventory->Object(); }

  // The main menu's buttons.
  void PlayMatch3ButtonClicked();
  void OnShopButtonClicked();
  void ShowPopupMyInventory();
  void OnChangeRoom();
  void ShowPopupLuckyWheel();
  void ShowPopupDailyReward();
  void OnLeaderboardButtonClicked();
  void OnSettingButtonClicked();
  void OnRateUsButtonClicked();
  void ShowPopupTask();
  void OnClickNPCReward();
  void MockAddGold(int value);
  void MockAddStar(int value);

  /// Writes the piece in hand into a save as it stood before it was picked up, unturned on the
  /// cells that it took unturned. A colour chosen meanwhile stays, as a cancel would leave it.
  void SaveAsItStood(UserDataOOP& saved) const;

  bool IsOnAdjustMode() const { return isOnAdjustMode_; }
  bool IsOnExpand() const { return isOnExpand_; }
  /// Picks up `piece`, after putting down or putting back the one that is being adjusted.
  void StartAdjustFurnitureSelected(UserFurniturePtr piece);
  /// Shows what an expansion would add and cost.
  void ExpandRoom();
  void PlaceNewFurniture(const UserFurniturePtr& piece);

  // The adjust panel's buttons. The first two serve both modes.
  void ConfirmAdjustFurn();
  void CancelAdjustFurn();
  /// Puts the piece into storage.
  void RemoveAdjustFurn();
  /// Puts the piece down, and picks up another like it from storage.
  void CopyAdjustFurn();
  void ChangeRotationTempFurn();
  void SetChangeColorTempFurn(std::string color);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  Routine IECheckPopup();
  void LoadAsset(bool loading);

  void SetIsOnAdjustMode(bool value);
  void SetIsOnExpand(bool value);
  void SetupExitAdjustFurn(bool isHoldingFurn);
  /// Back to the main menu, with the adjusted piece wherever its record now says.
  void FinishAdjusting();
  void UndoRotation();
  void ShowAdjustFurnitureUI();
  void LoadInteriorByLayerOfTemp(FurnitureLayer layer);
  void ConfirmExpansion();
  void OnExpansionEnded(bool accepted);
  void ExitExpandMode();

  std::vector<Action> showPopupList_;
  Subscription loadEvent_;
  bool isOnAdjustMode_ = false;
  bool isOnExpand_ = false;
  /// The piece of adjust mode. It outlasts the temporary furniture, which the back key drops.
  UserFurniturePtr adjusted_;
  FurnitureLayer tempFurnLayer_ = FurnitureLayer::GroundBase;
  int initialRotation_ = 1;
};

/// Adds the main menu and the loading box to `menu`'s canvas.
void BuildMainMenu(MenuManager& menu);

}  // namespace lunora::home
