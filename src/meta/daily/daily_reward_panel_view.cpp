#include <fmt/format.h>

#include <array>

#include "engine/render/particle_system.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "foundation/kit/controls.h"
#include "foundation/kit/kit.h"
#include "meta/daily/daily_reward_panel.h"
#include "meta/reward/popup_reward_receiving_manager.h"

namespace lunora::meta {
namespace {

using Panel = DailyRewardPanel;

/// A box stands on its object's origin, and its lid's rim lies this far above.
constexpr float kLidY = 76;

ParticleSystem& AddBurst(GameObject& box) {
  auto& burst = box.AddChild("Burst", Place::At({0, kLidY})).Add<ParticleSystem>();
  burst.sprites = {Resources::LoadSprite("UI/sparkle"), Resources::LoadSprite("UI/confetti")};
  burst.colors = {Palette::Gold, Rgb(0xf5455c), Rgb(0x35a7f5), Rgb(0x5cc93f)};
  burst.playOnEnable = false;
  burst.burst = 36;
  burst.angle = {40, 140};
  burst.speed = {250, 620};
  burst.gravity = {0, -900};
  burst.size = {14, 28};
  burst.spin = {-300, 300};
  return burst;
}

void AddBox(Panel& panel, GameObject& box, std::string_view color) {
  Kit::Picture(box, "Base", fmt::format("Daily/box_{}", color), Place::At({0, 47}, {140, 110}));
  GameObject& lid = box.AddChild("Lid");
  Kit::Picture(lid, "Top", fmt::format("Daily/lid_{}", color), Place::At({0, 39}, {140, 86}));
  GameObject& tick =
      Kit::Picture(box, "Tick", "UI/badge_green", Place::At({-56, 22}, {68, 68})).Object();
  Kit::Picture(tick, "Glyph", "UI/glyph_check", Place::At({0, 1}, {46, 46}));
  ParticleSystem& burst = AddBurst(box);

  // From 0, shut, to 1: the lid has flown up and come to lean against the box.
  const auto open = [&box, &lid, &tick](float t) {
    box.rotation = 0;
    lid.position = {glm::mix(0.f, 62.f, t), glm::mix(kLidY, 56.f, t) + 440 * t * (1 - t)};
    lid.rotation = -62 * t;
    tick.scale = Vec2(t * t);
  };
  Animator& animator = box.Add<Animator>();
  panel.boxAnim = animator;
  animator.Define(std::string(Panel::kStill)).Animate(open, {{0, 0}});
  animator.Define(std::string(Panel::kOpened)).Animate(open, {{0, 1}});
  animator.Define(std::string(Panel::kOpen))
      .Animate(open, {{0, 0}, {0.55f, 1, Ease::Linear}})
      .At(0, [&burst] { burst.Play(); });
  animator.Define(std::string(Panel::kShake))
      .Animate(open, {{0, 0}})
      .Animate(box, Property::Rotation,
               {{0, 0}, {0.1f, 7}, {0.22f, -7}, {0.34f, 5}, {0.46f, 0}, {1.3f, 0}})
      .Animate(lid, Property::Y,
               {{0.3f, kLidY}, {0.45f, kLidY + 16}, {0.7f, kLidY, Ease::OutBounce}})
      .Loop();
}

void AddBanner(Panel& panel, GameObject& card, int day) {
  const Place place = Place::Pinned(Anchor::Top, {0, -14}, {210, 64});
  GameObject& banner = Kit::Picture(card, "Banner", "Daily/banner", place).Object();
  GameObject& red = Kit::Picture(banner, "Today", "Daily/banner_today", Place::Fill()).Object();
  Kit::Text(banner, "Day", fmt::format("Day {}", day + 1), Place::At({0, 3}, {160, 52}),
            Lettering::Outlined(36));

  panel.bannerAnim = banner.Add<Animator>();
  panel.bannerAnim->Define(std::string(Panel::kStill))
      .Animate(red, Property::Active, {{0, 0}})
      .Animate(banner, Property::Scale, {{0, 1}});
  panel.bannerAnim->Define(std::string(Panel::kIsCurrentDay))
      .Animate(red, Property::Active, {{0, 1}})
      .Animate(banner, Property::Scale, {{0, 1}, {0.65f, 1.08f}, {1.3f, 1}})
      .Loop();
}

}  // namespace

DailyRewardPanel& BuildDailyRewardPanel(GameObject& card, int day, bool grand) {
  static constexpr std::array kColors{"teal", "red", "blue", "red", "blue", "teal"};
  const float scale = grand ? 1.75f : 1;
  const Vec2 floor{0, grand ? -40 : -34};

  auto& panel = card.Add<DailyRewardPanel>();
  panel.background = Resources::LoadSprite("UI/card_selected");
  panel.plainBackground = Resources::LoadSprite("UI/card");
  panel.dailyRewardPanel = card.Add<Image>(panel.plainBackground);

  // The whole card is the box's button, so that it is easy to hit.
  GameObject& face = card.AddChild(fmt::format("dailyBox{}", day + 1), Place::Fill());
  panel.dailyBox = face.Add<DailyBox>();
  panel.dailyBox->animated = false;
  panel.dailyBox->interactable = false;
  panel.dailyBox->onClick.Connect(*panel.dailyBox, &DailyBox::Opening);

  if (grand) {
    Kit::Picture(face, "Halo", "UI/glow", Place::At({0, 90}, {310, 310})).color = Rgb(0xe3adff);
    for (const Vec2 at : {Vec2(-112, 240), Vec2(104, 262), Vec2(128, 190)}) {
      Kit::Picture(face, "Twinkle", "UI/sparkle", Place::At(at, {52, 52})).color = Palette::Gold;
    }
  }
  GameObject& window = face.AddChild("glow", Place::Fill({8, 8, 8, 8}));
  window.Add<RectMask>();
  Kit::Rays(window, "Rays", Place::At(floor + Vec2(0, 64 * scale), Vec2(420 * scale))).color =
      Rgb(0xffb020);
  panel.glow = window;
  panel.borderSelected =
      Kit::Picture(face, "borderSelected", "Daily/border", Place::Fill({-8, -8, -8, -4})).Object();
  AddBanner(panel, face, day);

  const Place row = Place::Pinned(Anchor::Bottom, {0, grand ? 135 : 76}, {card.size.x, 90});
  panel.contents =
      Kit::Group(face, "contents", row, grand ? 3 : LayoutGroup::kOneRow, {4, 8}).Object();
  GameObject& box = face.AddChild("Box", Place::At(floor));
  box.scale = Vec2(scale);
  AddBox(panel, box, grand ? "purple" : kColors[day % kColors.size()]);

  panel.message = Kit::Picture(face, "message", "UI/bar_fill",
                               Place::Pinned(Anchor::Bottom, {0, -4}, {236, 48}))
                      .Object();
  Kit::Text(*panel.message, "Text", "Tap to open!", Place::Fill(),
            Lettering::Outlined(32, Palette::DarkGreen));
  for (const auto& todayOnly : {panel.glow, panel.borderSelected, panel.message})
    todayOnly->SetActive(false);
  panel.boxAnim->idle = panel.bannerAnim->idle = Panel::kStill;
  return panel;
}

void ShowDailyContents(GameObject& contents, const std::vector<RewardDisplayItem>& items) {
  const int columns = contents.Get<LayoutGroup>()->columns;
  const auto perRow =
      static_cast<float>(columns == LayoutGroup::kOneRow ? std::ssize(items) : columns);
  const float width = std::min(88.f, (contents.size.x - 32) / std::max(perRow, 1.f));
  contents.DestroyChildren();
  for (const RewardDisplayItem& item : items) {
    GameObject& cell = contents.AddChild("Content", Place::At({0, 0}, {width, 90}));
    cell.AddChild("Icon", Place::At({0, 8}, {width, 74})).Add<Image>(item.icon);
    Kit::Text(cell, "Amount", item.quantity, Place::At({0, -28}, {width + 8, 38}),
              Lettering::Outlined(30));
  }
}

}  // namespace lunora::meta
