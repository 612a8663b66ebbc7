/*
 * Registers the level's templates by name, each with the function that builds it. The board and
 * the effects register theirs through functions of their own. The panels and popups take their
 * paths from constants of their classes, so a changed path needs no edit here, but a new popup
 * needs a line.
 */
#include "match3/templates.h"

#include "engine/scene/templates.h"
#include "match3/board/board_templates.h"
#include "match3/effects/looks/looks.h"
#include "match3/global/init_script.h"
#include "match3/menus/level_menus.h"
#include "match3/popups/popup_confirm_quit.h"
#include "match3/popups/popup_lose.h"
#include "match3/popups/popup_pre_play.h"
#include "match3/popups/popup_win.h"

namespace lunora::match3 {

void RegisterMatch3Templates() {
  RegisterBoardTemplates();
  RegisterEffectTemplates();
  Templates::Register(std::string(InitScript::kRateTemplate), BuildRatePanel);
  Templates::Register(std::string(PopupPrePlay::kTemplate.path), BuildPopupPrePlay);
  Templates::Register(std::string(PopupWin::kTemplate.path), BuildPopupWin);
  Templates::Register(std::string(PopupLose::kTemplate.path), BuildPopupLose);
  Templates::Register(std::string(PopupConfirmQuit::kTemplate.path), BuildPopupConfirmQuit);
}

}  // namespace lunora::match3
