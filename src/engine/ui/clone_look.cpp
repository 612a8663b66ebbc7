/*
 * Rebuilds a tree of objects depth first, making each object anew and giving it fresh graphics
 * with the shown fields copied. Other components are left behind, so nothing rearranges or
 * animates the copy.
 */
#include "engine/ui/clone_look.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace lunora::inline engine {
namespace {

void CopyGraphic(const Graphic& from, Graphic& to) {
  to.color = from.color;
  to.blend = from.blend;
  to.SetEnabled(from.IsEnabled());
}

}  // namespace

// `parent` must lie outside `original`, or the walk would come upon the copies it is adding.
GameObject& CloneLook(const GameObject& original, GameObject& parent) {
  GameObject& copy = parent.AddChild(original.name, original);
  copy.scale = original.scale;
  copy.rotation = original.rotation;
  copy.opacity = original.opacity;
  // Inactive objects are copied too, and stay inactive.
  copy.SetActive(original.IsActiveSelf());
  if (const Image* image = original.Get<Image>()) {
    Image& copied = copy.Add<Image>(image->sprite, image->fit);
    copied.borderScale = image->borderScale;
    CopyGraphic(*image, copied);
  }
  if (const Label* label = original.Get<Label>()) {
    Label& copied = copy.Add<Label>(label->text, label->style);
    copied.richText = label->richText;
    CopyGraphic(*label, copied);
  }
  for (const GameObject* child : original.Children()) CloneLook(*child, copy);
  return copy;
}

}  // namespace lunora::inline engine
