#include "match3/templates.h"

#include "engine/scene/templates.h"
#include "match3/board/board_templates.h"
#include "match3/effects/looks/looks.h"
#include "match3/global/init_script.h"
#include "match3/menus/level_menus.h"

namespace lunora::match3 {

void RegisterMatch3Templates() {
  RegisterBoardTemplates();
  RegisterEffectTemplates();
  Templates::Register(std::string(InitScript::kRateTemplate), BuildRatePanel);
}

}  // namespace lunora::match3
