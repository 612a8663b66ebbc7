#pragma once

#include "engine/scene/component.h"

namespace lunora::inline foundation {

/// The back key, or Escape, closes the frontmost popup as its close button would; a popup that
/// shows none keeps the key. The guided tutorial holds the popup that it explains outside the
/// canvases, out of the key's reach.
class BackKey : public Component {
 private:
  void Update() override;
};

}  // namespace lunora::inline foundation
