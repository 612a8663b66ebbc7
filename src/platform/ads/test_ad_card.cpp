/*
 * Draws a five-second ad card on a canvas of its own and reports whether it was watched. `Show`
 * builds the card, stores both callbacks and covers the application; `Update` then advances the
 * countdown until time is up, unless the skip button comes first. Both ways lead to `End`, which
 * removes the card and runs the callbacks on either side of the uncovering.
 */
#include "platform/ads/test_ad_card.h"

#include "engine/application.h"
#include "engine/core/time.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace lunora::platform {
namespace {

constexpr Sorting kOverEverything{1000, 0};
const Color kNight = Rgb(0x221a4d);

Image& AddImage(GameObject& parent, std::string name, std::string_view sprite, const Place& place) {
  return parent.AddChild(std::move(name), place).Add<Image>(Resources::LoadSprite(sprite));
}

Label& AddText(GameObject& parent, std::string text, const Place& place, float size) {
  const TextStyle style{.size = size, .outline = 0.1f, .outlineColor = kNight};
  return parent.AddChild("Text", place).Add<Label>(std::move(text), style);
}

}  // namespace

void TestAdCard::Show(const std::string& source, Ending beforeResume, Ending afterResume) {
  GameObject& canvas = ScreenCanvas::Create(Scenes::SystemRoot(), "TestAd", kOverEverything);
  auto& card = canvas.Add<TestAdCard>();
  card.beforeResume_ = std::move(beforeResume);
  card.afterResume_ = std::move(afterResume);
  // Has to run before the first `Update`, which writes to the label, the bar and the poster made
  // here.
  card.LayOut(source);
  Application::Cover(true);
}

void TestAdCard::LayOut(const std::string& source) {
  GameObject& card = Object().AddChild("Card", Place::Fill());
  card.Add<PointerTarget>();
  AddImage(card, "Sky", "Ads/sky", Place::Fill()).fit = Image::Fit::Cover;
  poster_ = AddImage(card, "Poster", "Ads/teapot", Place::At({0, 0}, {720, 600})).Object();
  AddText(card, "Moonbeam Tea", Place::At({0, 380}, {1100, 150}), 120).color = Rgb(0xffe28a);
  AddText(card, "Nothing is for sale, and nothing leaves your device.",
          Place::At({0, -380}, {1400, 70}), 46);

  GameObject& mark = AddImage(card, "Mark", "UI/plate_dark",
                              Place::Pinned(Anchor::TopLeft, {190, -95}, {300, 110}))
                         .Object();
  AddText(mark, "Test ad", Place::At({0, 0}, {260, 80}), 54);
  AddText(mark, source, Place::At({0, -85}, {340, 44}), 30);

  GameObject& skip = AddImage(card, "SkipAd", "UI/button_blue",
                              Place::Pinned(Anchor::TopRight, {-160, -95}, {240, 116}))
                         .Object();
  AddText(skip, "Skip", Place::At({0, 9}, {200, 80}), 54);
  skip.Add<Button>().onClick.Connect(*this, [this] { End(false); });

  Image& dial =
      AddImage(card, "Dial", "UI/circle", Place::Pinned(Anchor::TopRight, {-360, -92}, {108, 108}));
  dial.color = WithAlpha(kWhite, 0.22f);
  // Empty until the first `Update` fills it in.
  countdown_ = AddText(dial.Object(), "", Place::Fill(), 64);

  Image& bar = AddImage(card, "Progress", "UI/white", {{0, 0}, {0, 18}, {0, 0}, {0, 0}, {0, 0}});
  bar.fit = Image::Fit::Solid;
  bar.color = Rgb(0xffd54a);
  // Kept because `Update` widens the bar by moving its right anchor, from 0 at the start towards 1
  // at the end.
  progress_ = bar.Object();
}

void TestAdCard::Update() {
  // Real time, since the game behind the card is paused.
  shownFor_ += Time::RealDelta();
  if (shownFor_ >= kSeconds) return End(true);
  // Rounded up: after 1.2 seconds 3.8 remain and the dial reads 4, with the bar at 0.24. It never
  // reads 0, as the card ends at that moment.
  countdown_->text = std::to_string(static_cast<int>(std::ceil(kSeconds - shownFor_)));
  progress_->anchorMax.x = shownFor_ / kSeconds;
  // The poster sways by up to 14 units and tilts by up to 3 either way. The two rates differ, so
  // the movements drift apart instead of repeating together.
  poster_->position.y = 14 * std::sin(2.2f * shownFor_);
  poster_->rotation = 3 * std::sin(1.4f * shownFor_);
}

// The callbacks are members that are read after `Destroy`, so that call must not free the
// component at once. `beforeResume_` may be empty, but `afterResume_` is called unchecked and has
// to be set. The card is out of sight before either runs, so a callback may put up something of
// its own.
void TestAdCard::End(bool watched) {
  Object().SetActive(false);
  Object().Destroy();
  if (beforeResume_) beforeResume_(watched);
  Application::Cover(false);
  afterResume_(watched);
}

}  // namespace lunora::platform
