/*
 * Gathers what a script can see of the running game into one JSON object, and changes the few
 * values of the player record that a script may set. `state` returns the object whole and `expect`
 * looks into it by path, so renaming a key breaks the scripts that name it.
 */
#include "playtest/game_probe.h"

#include "engine/core/guard.h"
#include "engine/resources/prefs.h"
#include "engine/scene/scenes.h"
#include "foundation/frame/game_constants.h"
#include "foundation/player/user_data_json.h"
#include "foundation/player/user_data_manager.h"
#include "foundation/tutorial/basic_tutorial_manager.h"
#include "playtest/bot/level_probe.h"
#include "playtest/screen_probe.h"

namespace lunora::playtest {

Json GameState() {
  const UserDataManager& player = *UserDataManager::Instance();
  Json buttons = Json::array();
  for (const PointerTarget* control : TappableControls()) buttons.push_back(control->Object().name);
  // The record is written to text and parsed back, so that it nests as an object and paths that
  // start with /record reach inside it.
  return {
      {"scene", Scenes::CurrentName()},
      {"popups", OpenPopups()},
      {"buttons", buttons},
      {"texts", VisibleTexts()},
      {"loggedIn", player.IsLogin()},
      {"tutorial", static_cast<int>(BasicTutorialManager::Instance()->tutorialState)},
      {"errors", ErrorCount()},
      {"record", Json::parse(WriteUserData(player.UserData))},
      {"level", LevelState()},
  };
}

void SetRecordField(std::string_view field, int value) {
  UserDataManager& player = *UserDataManager::Instance();
  // Through the player's own operations, so that the top bar follows.
  if (field == "level") return player.SetLevel(value);
  // AddGold takes a difference: going from 250 to 100 adds -150.
  if (field == "gold") return player.AddGold(value - player.UserData.gold);
  if (field == "cheese") return player.AddCheese(value - player.UserData.cheese);
  throw std::invalid_argument("only level, gold and cheese can be set");
}

void SkipTutorial() {
  Prefs::SetInt(GameConstants::TUTORIAL_STATE, static_cast<int>(TutorialState::Done));
  Prefs::SetFloat(GameConstants::FIRST_INSTALL_KEY, 1);
}

}  // namespace lunora::playtest
