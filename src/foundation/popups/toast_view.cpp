/*
 * Builds the toast's object tree: a pinned root with its own canvas, a tappable picture as its
 * child, and the text inside that picture. The component keeps references to both, so moving the
 * picture carries the text along.
 */
#include "engine/ui/canvas.h"
#include "foundation/frame/sorting_layers.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/toast.h"

namespace lunora::inline foundation {

void BuildToast(GameObject& object) {
  auto& toast = object.Add<Toast>();
  object.SetPlace(Place::Pinned(Anchor::Top, {0, -120}));
  object.Add<Canvas>(CanvasSorting::kToast);

  GameObject& body = Kit::Picture(object, "Render", "UI/toast", {}).Object();
  body.Add<PointerTarget>().onTap.Connect(toast,
                                          [&toast](const PointerEvent&) { toast.OnCloseToast(); });
  toast.Render = body;
  toast.TxtContent = Kit::Text(body, "TxtContent", "", Place::At({0, 3}, {1700, 0}),
                               Lettering::Ink(50).Colored(Palette::Cream));
}

}  // namespace lunora::inline foundation
