#include "meta/leaderboard/leaderboard_shape.h"

#include "engine/render/screen.h"

namespace lunora::meta {
namespace {

const Vec2 kTabSize{440, 110};
constexpr float kTabX = 230;
/// From the list's upper edge to a tab's centre: the tab stands on the list's well.
constexpr float kTabAbove = 66;
constexpr float kWellBorder = 24;

}  // namespace

LeaderboardLayout LeaderboardLayout::For(bool upright) {
  if (!upright) {
    return {.panel = {1480, 900},
            .card = Place::At({-490, -36}, {380, 728}),
            .rays = Place::At({0, 130}, {350, 350}),
            .heroine = Place::At({0, 130}, {290, 390}),
            .trophy = Place::At({-105, -10}, {130, 130}),
            .name = Place::At({0, -112}, {330, 64}),
            .clock = Place::At({0, -258}, {330, 140}),
            .listCentre = {205, -90},
            .listSize = {940, 596}};
  }
  // The card as wide as the list's well, over seven rows.
  return {.panel = {1140, 1480},
          .card = Place::At({0, 470}, {964, 320}),
          .rays = Place::At({-290, 10}, {300, 300}),
          .heroine = Place::At({-290, 10}, {220, 296}),
          .trophy = Place::At({-190, -90}, {100, 100}),
          .name = Place::At({150, 62}, {560, 64}),
          .clock = Place::At({150, -62}, {330, 140}),
          .listCentre = {0, -253},
          .listSize = {940, 836}};
}

void LeaderboardShape::Apply() {
  const bool upright = Screen::Aspect() < 1;
  if (upright_ == upright) return;
  upright_ = upright;
  const LeaderboardLayout layout = LeaderboardLayout::For(upright);
  panel->size = layout.panel;
  card->SetPlace(layout.card);
  rays->SetPlace(layout.rays);
  heroine->SetPlace(layout.heroine);
  trophy->SetPlace(layout.trophy);
  name->SetPlace(layout.name);
  clock->SetPlace(layout.clock);
  const Vec2 tabs = layout.listCentre + Vec2(0, layout.listSize.y / 2 + kTabAbove);
  dailyTab->SetPlace(Place::At(tabs - Vec2(kTabX, 0), kTabSize));
  weeklyTab->SetPlace(Place::At(tabs + Vec2(kTabX, 0), kTabSize));
  well->SetPlace(Place::At(layout.listCentre, layout.listSize + kWellBorder));
  list->SetPlace(Place::At(layout.listCentre, layout.listSize));
}

}  // namespace lunora::meta
