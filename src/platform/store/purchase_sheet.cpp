/*
 * Builds a purchase question as a canvas of its own under the system root: a dimmer over
 * everything, and on it a sheet that slides up from the bottom edge with the product's title and
 * price and two buttons. The buttons only pass on the answer. Nothing here takes the canvas down,
 * so the caller keeps the returned object and destroys it.
 */
#include "platform/store/purchase_sheet.h"

#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace lunora::platform {
namespace {

// The sheet is the device's and not the game's, so it keeps to colours of its own.
const Color kDark = Rgb(0x232a3d);
const Color kAccent = Rgb(0x2563c9);
const Color kPale = Rgb(0xe4ebf8);
const Color kNotice = Rgb(0xfff0c2);
constexpr Sorting kOverTheGame{.layer = 1000};
constexpr float kSlideSeconds = 0.25f;

/// Slides its object up into place.
class SlideIn : public Component {
 private:
  // Posed at once, so that the sheet does not flash in its final place before the first update.
  void Awake() override { Pose(); }
  void Update() override {
    shown_ = std::min(shown_ + Time::RealDelta() / kSlideSeconds, 1.f);
    Pose();
  }
  // The pivot falls from 1, with the sheet hanging below its anchor, to 0, and slows as it
  // arrives: halfway through the time, at 0.125 seconds, it is already down to 0.25.
  void Pose() { Object().pivot.y = (1 - shown_) * (1 - shown_); }

  float shown_ = 0;
};

GameObject& Plate(GameObject& parent, std::string name, const Place& place, Color color) {
  GameObject& plate = parent.AddChild(std::move(name), place);
  plate.Add<Image>(Resources::LoadSprite("UI/rounded")).color = color;
  return plate;
}

void Line(GameObject& parent, std::string text, const Place& place, const TextStyle& style) {
  // Titles and prices come from data, so any markup characters in them are to show as they are.
  parent.AddChild("text", place).Add<Label>(std::move(text), style).richText = false;
}

}  // namespace

GameObject& ShowPurchaseSheet(const Product& product, std::function<void(bool)> onAnswer) {
  GameObject& canvas = ScreenCanvas::Create(Scenes::SystemRoot(), "PurchaseSheet", kOverTheGame);
  GameObject& dimmer = canvas.AddChild("dimmer", Place::Fill());
  dimmer.Add<Image>(nullptr, Image::Fit::Solid).color = Color(0, 0, 0, 0.6f);
  // The dimmer takes touches but has no handler, so a tap beside the sheet answers nothing.
  dimmer.Add<PointerTarget>();

  GameObject& sheet =
      Plate(canvas, "sheet", Place::Pinned(Anchor::Bottom, {0, -40}, {1200, 680}), kWhite);
  sheet.Add<SlideIn>();
  const TextStyle left{.size = 44, .color = kDark, .align = Anchor::Left};
  Line(sheet, "Test store", Place::At({0, 275}, {1080, 60}), left.Colored(kAccent));
  sheet.AddChild("icon", Place::At({-455, 140}, {170, 170}))
      .Add<Image>(Resources::LoadSprite("App/icon"));
  Line(sheet, product.title, Place::At({100, 178}, {880, 64}), left);
  Line(sheet, product.price, Place::At({100, 105}, {880, 80}),
       {.size = 64, .color = kDark, .align = Anchor::Left});
  Line(Plate(sheet, "notice", Place::At({0, -25}, {1080, 96}), kNotice),
       "Test purchase: no money is charged", Place::Fill(), {.size = 40, .color = kDark});

  // Cancel goes left and buy right. At 278 either side of the middle and 524 wide, they span -540
  // to -16 and 16 to 540, as wide together as the notice above.
  for (const bool buy : {false, true}) {
    GameObject& button =
        Plate(sheet, buy ? "storeBuy" : "storeCancel",
              Place::At({buy ? 278 : -278, -180}, {524, 124}), buy ? kAccent : kPale);
    button.Add<Button>().onClick.Connect(button, [onAnswer, buy] { onAnswer(buy); });
    Line(button, buy ? "Buy" : "Cancel", Place::Fill(),
         {.size = 48, .color = buy ? kWhite : kDark});
  }
  return canvas;
}

}  // namespace lunora::platform
