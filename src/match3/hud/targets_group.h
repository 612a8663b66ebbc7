#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "match3/hud/target_icon.h"

namespace lunora::match3 {

/// A row of goal icons. It fills itself whenever it is shown, or for `TargetType::Panel` whenever
/// the board has been filled.
class TargetsGroup : public Component {
 public:
  explicit TargetsGroup(TargetType type) : targetType(type) {}

  const TargetType targetType;
  std::vector<Ref<TargetIcon>> TargetIcons;

  /// The icon beside the board that what counts for the level's goal `index` flies to, or null.
  static TargetIcon* GuiObj(std::size_t index);

  void LoadTarget();

 protected:
  void OnEnable() override;
  void OnDisable() override { levelLoaded_.Reset(); }

 private:
  TargetList Goals() const;

  Subscription levelLoaded_;
};

/// Adds the goals to `parent`: a column for `TargetType::Panel`, and otherwise a row of 180 x 200
/// for each goal, lettered for paper.
TargetsGroup& AddTargetsGroup(GameObject& parent, std::string name, const Place& place,
                              TargetType type);

/// Adds an empty icon, laid out for a row of `type`.
TargetIcon& AddTargetIcon(GameObject& row, TargetType type);

}  // namespace lunora::match3
