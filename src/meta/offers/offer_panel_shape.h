#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace lunora::meta {

/// On the shop's offer tab: in a window taller than wide, where each row stands in two lines,
/// enlarges the list, and the overlays that open over it, to the tab's width.
class OfferPanelShape : public Component {
 public:
  Ref<GameObject> list;
  /// Of a row that stands in two lines.
  float uprightWidth = 0;
  std::vector<Ref<GameObject>> overlays;

 private:
  void Update() override;

  /// As built, for a landscape window.
  std::optional<Place> listPlace_;
};

}  // namespace lunora::meta
