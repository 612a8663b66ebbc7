#include "home/templates.h"

#include "engine/scene/templates.h"
#include "home/edit/furn_color_item.h"
#include "home/edit/touch_manager.h"
#include "home/popup_templates.h"
#include "home/room/interior.h"
#include "home/visitors/npc_manager.h"
#include "home/visitors/popup_claim_npc_reward.h"

namespace lunora::home {

void RegisterHomeTemplates() {
  const auto add = [](std::string_view path, Builder build) {
    Templates::Register(std::string(path), std::move(build));
  };
  add(Interior::kTemplatePath, BuildInterior);
  add(FurnColorItem::kTemplatePath, BuildFurnColorItem);
  add(TouchManager::PickupFurnPrefab, BuildPickupArrow);
  add(NPCManager::kBear, [](GameObject& object) { BuildNPC(object, "bear"); });
  add(NPCManager::kFox, [](GameObject& object) { BuildNPC(object, "fox"); });
  add(PopupClaimNPCReward::kTemplate.path, BuildPopupClaimNPCReward);
  RegisterHomePopups();
}

}  // namespace lunora::home
