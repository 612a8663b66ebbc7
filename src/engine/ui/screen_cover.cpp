#include "engine/ui/screen_cover.h"

#include "engine/render/screen.h"
#include "engine/scene/game_object.h"

namespace lunora::inline engine {
namespace {

/// Twice would cover the screen from anywhere on it; more keeps it so while a popup that holds it
/// is still growing in.
constexpr float kCanvases = 3;

}  // namespace

void ScreenCover::OnEnable() {
  Fit();
}

void ScreenCover::Update() {
  Fit();
}

void ScreenCover::Fit() {
  Object().size = kCanvases * Screen::CanvasSize();
}

}  // namespace lunora::inline engine
