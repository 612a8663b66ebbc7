#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/layout_group.h"

namespace lunora::meta {

/// On the shop's gold tab: in a window taller than wide, stands the ad card over the packs, three
/// to a row, both enlarged to the tab's width. A landscape window has them in one row.
class GoldPanelShape : public Component {
 public:
  Ref<GameObject> adCard;
  Ref<GameObject> list;
  Ref<LayoutGroup> cards;

 private:
  void Update() override;
  void StandUpright();
  void LieFlat();

  /// As built, for a landscape window.
  std::optional<Place> adPlace_, listPlace_;
  bool upright_ = false;
};

}  // namespace lunora::meta
