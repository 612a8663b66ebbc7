#include "foundation/kit/upright_layout.h"

#include "engine/render/screen.h"

namespace lunora::inline foundation {

void UprightLayout::Add(GameObject& object, const Place& upright) {
  parts_.push_back({object, object, upright});
  // A part added after the first look takes its place at once.
  if (upright_ == true) object.SetPlace(upright);
}

void UprightLayout::Apply() {
  const bool upright = Screen::IsUpright();
  if (upright_ == upright) return;
  upright_ = upright;
  for (const Part& part : parts_) {
    if (part.object) part.object->SetPlace(upright ? part.upright : part.flat);
  }
}

}  // namespace lunora::inline foundation
