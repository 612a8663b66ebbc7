/*
 * Fills a row of icons from a list of goals, reusing the icons from one fill to the next. The
 * panel's group also publishes its icons in the shared `GoalPanel`, in the order of the level's
 * goals, so that `GuiObj` can find an icon by its goal's index.
 */
#include "match3/hud/targets_group.h"

#include "foundation/player/user_data_manager.h"
#include "match3/level/level_events.h"
#include "match3/level/level_manager.h"
#include "match3/level/level_source.h"

namespace lunora::match3 {
namespace {

struct GoalPanel {
  std::vector<Ref<TargetIcon>> icons;
};

}  // namespace

TargetIcon* TargetsGroup::GuiObj(std::size_t index) {
  const auto& icons = Service<GoalPanel>().icons;
  return index < icons.size() ? icons[index].Get() : nullptr;
}

void TargetsGroup::LoadTarget() {
  const TargetList goals = Goals();
  // The row only grows: going from three goals to two hides the third icon and keeps it for later.
  while (TargetIcons.size() < goals.size()) {
    TargetIcons.emplace_back(AddTargetIcon(Object(), targetType));
  }
  for (std::size_t i = 0; i < TargetIcons.size(); ++i) {
    if (i < goals.size()) TargetIcons[i]->SetTarget(goals[i], targetType);
    TargetIcons[i]->Object().SetActive(i < goals.size());
  }
  if (targetType == TargetType::Panel) Service<GoalPanel>().icons = TargetIcons;
}

void TargetsGroup::OnEnable() {
  if (targetType != TargetType::Panel) return LoadTarget();
  levelLoaded_ = Service<LevelEvents>().OnLevelLoaded.Connect([this] { LoadTarget(); });
}

TargetList TargetsGroup::Goals() const {
  if (targetType == TargetType::Panel || targetType == TargetType::Lose) {
    return LevelManager::THIS().targetObject;
  }
  // Without a loaded level the list is empty, which hides every icon.
  return LoadTargetLevel(UserDataManager::Instance()->Level()).value_or(TargetLevel{}).targets;
}

}  // namespace lunora::match3
