#pragma once

#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "match3/menus/animation_manager.h"

namespace lunora::match3 {

/// A menu of the level: a wooden panel with a ribbon, which pops up over a dimmed screen.
struct LevelMenu {
  AnimationManager& manager;
  GameObject& panel;
  Label& title;
};

/// Adds such a menu, hidden and empty, to `canvas`.
LevelMenu AddLevelMenu(GameObject& canvas, std::string name, std::string title, Vec2 size);

/// Adds the panel that names the level and its goals before the board comes in. It starts hidden.
GameObject& BuildIntroPanel(GameObject& canvas);

/// Adds the pause menu, hidden.
GameObject& BuildPauseMenu(GameObject& canvas);

/// The template of the small panel that asks for a rating.
void BuildRatePanel(GameObject& panel);

}  // namespace lunora::match3
