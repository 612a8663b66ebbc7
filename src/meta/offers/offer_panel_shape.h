#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace lunora::meta {

/// One row of the shop's offers: in one line in a landscape window; in two for a window taller than
/// wide, the picture and the name over the rewards and the price, so that it is narrow enough to be
/// enlarged.
class OfferRowShape : public Component {
 public:
  struct Part {
    Ref<GameObject> object;
    Place flat, upright;
  };
  std::vector<Part> parts;
  Vec2 flatSize, uprightSize;

  void Stand(bool upright);
};

/// On the shop's offer tab: in a window taller than wide, has each row stand in two lines, and
/// enlarges the list, and the overlays that open over it, to the tab's width.
class OfferPanelShape : public Component {
 public:
  Ref<GameObject> list;
  std::vector<Ref<GameObject>> overlays;

 private:
  void Update() override;
  void Stand(bool upright);

  /// As built, for a landscape window.
  std::optional<Place> listPlace_;
};

}  // namespace lunora::meta
