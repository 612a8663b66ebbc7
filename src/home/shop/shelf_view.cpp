/*
 * Provides the layout pieces for furniture lists: the tab row, the scrolling shelf, the card, and
 * a component that lengthens a panel on tall screens. Callers fill and connect the parts that they
 * get back.
 */
#include "home/shop/shelf_view.h"

#include "engine/render/screen.h"
#include "foundation/kit/controls.h"
#include "foundation/kit/kit.h"

namespace lunora::home {
namespace {

// Six cards of 272, five gaps of 12 and a padding of 16 on both sides take 1724. A panel of
// kShelfPanelWidth leaves 1728 after insets of 50 and 6 on each side, so wider cards would no
// longer fit six to a row.
constexpr int kCardsPerRow = 6;
constexpr float kCardWidth = 272;

class GrowsWithScreen : public Component {
 public:
  explicit GrowsWithScreen(float height) : height_(height) {}

 private:
  void Update() override {
    const float taller = Screen::CanvasSize().y - Screen::kReferenceSize.y;
    // Adds to the stored height, not to the current size, so that the growth does not pile up
    // frame by frame: with 200 extra units, 910 becomes 1110.
    Object().size.y = height_ + std::max(taller, 0.f);
  }

  float height_;
};

}  // namespace

void GrowWithScreen(GameObject& panel) {
  // The current height becomes the base, so the panel's size must be set before this call.
  panel.Add<GrowsWithScreen>(panel.size.y);
}

GameObject& AddTabRow(GameObject& area, std::string name) {
  LayoutGroup& row = Kit::Group(area, std::move(name), Place::Fill(), LayoutGroup::kOneRow, {0, 0});
  row.align = Anchor::Top;
  return row.Object();
}

ScrollView& AddShelf(GameObject& area, std::string name, Insets insets) {
  GameObject& inset = Kit::Picture(area, "shelf", "UI/inset", Place::Fill(insets)).Object();
  ScrollView& shelf =
      Kit::ScrollList(inset, std::move(name), Place::Fill(Insets::All(6)), kCardsPerRow, {12, 12});
  LayoutGroup& cards = *shelf.content->Get<LayoutGroup>();
  cards.padding = Insets::All(16);
  cards.align = Anchor::TopLeft;
  return shelf;
}

FurnitureCard MakeFurnitureCard(GameObject& object, float height) {
  object.size = {kCardWidth, height};
  auto& button = object.Add<MyButton>();
  Kit::Picture(object, "card", "UI/card", Place::Fill());
  Image& picture =
      Kit::Picture(object, "_furnImage", "", Place::Pinned(Anchor::Top, {0, -120}, {200, 200}));
  GameObject& tag = Kit::Picture(object, "sizeTag", "UI/inset",
                                 Place::Pinned(Anchor::TopLeft, {62, -38}, {92, 46}))
                        .Object();
  Label& size = Kit::Text(tag, "_furnSizeTxt", "", Place::Fill({6, 0, 6, 2}), Lettering::Ink(30));
  return {button, picture, size};
}

}  // namespace lunora::home
