/*
 * Makes the basic widgets, nearly all of them by way of `Picture`, which adds a child object and
 * gives it an `Image`. Buttons go through `BareButton`, which puts a `MyButton` on such a picture,
 * and then receive a label, an icon or a caption. Inner sizes are mostly worked out from the
 * object's height right after it is placed, so a widget resized later keeps the proportions it was
 * built with. Tones come from one table, which both the builders and `Retone` consult.
 */
#include "foundation/kit/kit.h"

#include "engine/resources/resources.h"

namespace lunora::inline foundation::Kit {
namespace {

/// The lower part of a button's picture is its lip; what it shows is centred on the face above.
constexpr float kLip = 18;
constexpr float kCaptionSize = 36;

struct ToneLook {
  std::string_view sprite;
  unsigned outline;
};

// Uses the tone's value as an index, so the rows must stay in the order of `Tone`, and a new tone
// needs a row of its own.
ToneLook LookOf(Tone tone) {
  constexpr ToneLook kLooks[] = {{"UI/button_green", 0x1f5a13},  {"UI/button_blue", 0x17407e},
                                 {"UI/button_red", 0x7d1229},    {"UI/button_orange", 0x80380a},
                                 {"UI/button_purple", 0x461c7a}, {"UI/button_cream", 0x472925}};
  return kLooks[static_cast<int>(tone)];
}

MyButton& BareButton(GameObject& parent, std::string name, std::string_view sprite,
                     const Place& place) {
  Image& image = Picture(parent, std::move(name), sprite, place);
  auto& button = image.Object().Add<MyButton>();
  button.image = image;
  return button;
}

// Adds nothing for an empty caption, which leaves `button.label` unset; `height` is measured up
// from the button's lower edge.
void AddCaption(MyButton& button, std::string caption, float height) {
  if (caption.empty()) return;
  const Place place{{0, height}, {40, 0}, Anchor::BottomLeft, Anchor::BottomRight};
  button.label = Text(button.Object(), "caption", std::move(caption), place,
                      Lettering::Outlined(kCaptionSize, Palette::Ink));
}

}  // namespace

Image& Picture(GameObject& parent, std::string name, std::string_view sprite, const Place& place) {
  GameObject& object = parent.AddChild(std::move(name), place);
  auto& image = object.Add<Image>(sprite.empty() ? nullptr : Resources::LoadSprite(sprite));
  // Only a place anchored to a single point takes the sprite's size. A stretched one may well have
  // size zero, since its extent comes from the parent.
  if (image.sprite && place.size == Vec2(0) && place.anchorMin == place.anchorMax) {
    object.size = image.sprite->pixelSize;
  }
  return image;
}

Image& Backdrop(GameObject& parent, std::string name, std::string_view sprite) {
  Image& image = Picture(parent, std::move(name), sprite, Place::Fill());
  image.fit = Image::Fit::Cover;
  return image;
}

Image& Dimmer(GameObject& parent, std::string name, float opacity) {
  Image& image = Picture(parent, std::move(name), "", Place::Fill());
  image.fit = Image::Fit::Solid;
  image.color = Rgb(0x24102e, opacity);
  // The colour alone would not stop touches; this component makes the sheet a target for them.
  image.Object().Add<PointerTarget>();
  return image;
}

Label& Text(GameObject& parent, std::string name, std::string text, const Place& place,
            const TextStyle& style) {
  return parent.AddChild(std::move(name), place).Add<Label>(std::move(text), style);
}

MyButton& TextButton(GameObject& parent, std::string name, std::string text, const Place& place,
                     Tone tone) {
  MyButton& button = BareButton(parent, std::move(name), LookOf(tone).sprite, place);
  // A button 130 high gets letters of about 53; the limits take over below about 88 and above 166.
  const float size = std::clamp(button.Object().Size().y * 0.41f, 36.f, 68.f);
  // The lip is added to the lower inset only, which centres the text on the face.
  button.label = Text(button.Object(), "label", std::move(text), Place::Fill({26, 6, 26, 6 + kLip}),
                      {.size = size});
  // The label has only its size so far. Its colours come from here, so this has to follow the
  // assignment of `button.label`.
  Retone(button, tone);
  return button;
}

MyButton& IconButton(GameObject& parent, std::string name, std::string_view icon,
                     const Place& place, Tone tone, std::string caption) {
  MyButton& button = BareButton(parent, std::move(name), LookOf(tone).sprite, place);
  const float margin = button.Object().Size().y * 0.11f;
  // A caption needs more room below the icon. At a height of 150 the margin is 16.5, and the space
  // below is 30.9 without a caption and 44.5 with one. This must be read before `caption` is moved
  // from.
  const float below = margin + (caption.empty() ? kLip * 0.8f : kLip + 10);
  button.icon =
      Picture(button.Object(), "icon", icon, Place::Fill({margin, margin, margin, below}));
  AddCaption(button, std::move(caption), kLip + 6);
  return button;
}

MyButton& PictureButton(GameObject& parent, std::string name, std::string_view sprite,
                        const Place& place, std::string caption) {
  MyButton& button = BareButton(parent, std::move(name), sprite, place);
  AddCaption(button, std::move(caption), 0);
  return button;
}

void Retone(MyButton& button, Tone tone) {
  const ToneLook look = LookOf(tone);
  button.image->sprite = Resources::LoadSprite(look.sprite);
  // With an icon present the label is a caption over the picture's edge, which keeps its own
  // lettering whatever the tone.
  if (!button.label || button.icon) return;
  TextStyle& style = button.label->style;
  const TextStyle toned = tone == Tone::Cream ? Lettering::Ink(style.size)
                                              : Lettering::Outlined(style.size, Rgb(look.outline));
  // Only the colours are copied, so that alignment, wrapping and anything else set on the label
  // survive a change of tone.
  style.color = toned.color;
  style.outline = toned.outline;
  style.outlineColor = toned.outlineColor;
}

Label& Ribbon(GameObject& parent, std::string name, std::string title, const Place& place) {
  GameObject& ribbon = Picture(parent, std::move(name), "UI/ribbon", place).Object();
  // The ribbon's measures are meant for a height of 130. One 65 high has a scale of 0.5, hence
  // side insets of 42 and a title of 30.
  const float scale = ribbon.Size().y / 130;
  ribbon.Get<Image>()->borderScale = scale;
  return Text(ribbon, "title", std::move(title),
              Place::Fill({84 * scale, 0, 84 * scale, 24 * scale}),
              Lettering::Outlined(60 * scale, Palette::DarkRed));
}

Label& CountBadge(GameObject& parent, std::string name, const Place& place,
                  std::string_view sprite) {
  GameObject& badge = Picture(parent, std::move(name), sprite, place).Object();
  return Text(badge, "count", "", Place::Fill({6, 0, 6, 4}),
              Lettering::Outlined(badge.Size().y * 0.56f));
}

Label& Counter(GameObject& parent, std::string name, std::string_view icon, const Place& place) {
  GameObject& pill = Picture(parent, std::move(name), "UI/pill", place).Object();
  const float height = pill.Size().y;
  // The icon is larger than the pill and juts out. On a pill 80 high it is 108 wide and centred 16
  // from the left end, so it reaches to 70, and the value starts at 72.
  Picture(pill, "icon", icon,
          Place::Pinned(Anchor::Left, {height * 0.2f, 0}, Vec2(height * 1.35f)));
  return Text(pill, "value", "", Place::Fill({height * 0.9f, 0, height * 0.3f, 0}),
              Lettering::Ink(height * 0.56f));
}

Image& Rays(GameObject& parent, std::string name, const Place& place) {
  Image& rays = Picture(parent, std::move(name), "UI/rays", place);
  auto& animator = rays.Object().Add<Animator>();
  // A whole turn ends at the angle it began with, and linear easing keeps the speed even, so the
  // loop shows no seam.
  animator.Define("turn")
      .Animate(rays.Object(), Property::Rotation, {{0, 0}, {24, -360, Ease::Linear}})
      .Loop();
  animator.idle = "turn";
  animator.Play("turn");
  return rays;
}

}  // namespace lunora::inline foundation::Kit
