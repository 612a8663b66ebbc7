/*
 * Builds the top bar's objects and hands `HUDManager` the references that it works with. Each
 * currency and the lives get a gauge from `AddGauge`, all in one row that a layout group arranges.
 * `HUDManager` uses these references without checking them, so each must be set before the bar is
 * first enabled.
 */
#include "engine/ui/canvas.h"
#include "foundation/frame/sorting_layers.h"
#include "foundation/hud/hud_manager.h"
#include "foundation/kit/controls.h"
#include "foundation/kit/kit.h"

namespace lunora::inline foundation {
namespace {

constexpr float kGroupHeight = 112;

/// One group of the bar: an icon over the left end of a pill with a text on it.
struct Gauge {
  // The scene owns these objects; a `Gauge` only carries references to them while the bar is being
  // built.
  GameObject& group;
  GameObject& icon;
  Label& text;
};

Gauge AddGauge(GameObject& row, std::string name, std::string_view icon, float width) {
  GameObject& group = row.AddChild(std::move(name), Place::At({0, 0}, {width, kGroupHeight}));
  Kit::Picture(group, "pill", "UI/pill", Place::Fill({50, 18, 0, 18}));
  // The text begins at 112, where the icon's width ends, and stops 26 short of the right edge: a
  // gauge 240 wide leaves it 102.
  Label& text = Kit::Text(group, "text", "", Place::Fill({112, 26, 26, 28}), Lettering::Ink(42));
  const Place iconPlace = Place::Pinned(Anchor::Left, {56, 0}, Vec2(kGroupHeight));
  return {group, Kit::Picture(group, "icon", icon, iconPlace).Object(), text};
}

void AddLives(HUDManager& hud, GameObject& row) {
  const Gauge lives = AddGauge(row, "heartComponent", "Icons/heart", 320);
  hud.heartComponent = lives.group;
  // The number of lives sits on the heart, since the gauge's own text shows the countdown.
  hud.livesTxt = Kit::Text(lives.icon, "livesTxt", "", Place::At({0, 3}, {80, 70}),
                           Lettering::Outlined(50, Palette::DarkRed));
  // Fills the same icon and is added after the number, so that it covers it.
  hud.unlimitedLive =
      Kit::Picture(lives.icon, "unlimitedLive", "Icons/heart_unlimited", Place::Fill()).Object();
  // The timer sits on the bar's own object, so hiding the bar halts the countdown too.
  hud.timer = hud.Object().Add<Timer>();
  hud.timer->timerText = lives.text;
  hud.timer->fullText = "Full";
}

}  // namespace

void BuildHud(GameObject& scene) {
  GameObject& canvas = ScreenCanvas::Create(scene, "HUD", CanvasSorting::kHud);
  auto& hud = canvas.Add<HUDManager>();
  hud.IsPersistence = true;

  hud.horizontalLayout = Kit::Group(canvas, "horizontalLayout", Place::Fill({28, 18, 28, 0}),
                                    LayoutGroup::kOneRow, {24, 0});
  hud.horizontalLayout->align = Anchor::TopRight;
  GameObject& row = hud.horizontalLayout->Object();

  AddLives(hud, row);

  // The cheese icon is not handed over, because only gold and stars have icons flying to them.
  const Gauge cheese = AddGauge(row, "cheeseComponent", "Icons/cheese", 240);
  hud.cheeseComponent = cheese.group;
  hud._userCheeseTxt = cheese.text;

  const Gauge gold = AddGauge(row, "goldComponent", "Icons/coin", 310);
  hud.goldComponent = gold.group;
  hud.goldIcon = gold.icon;
  hud._userGoldTxt = gold.text;

  const Gauge star = AddGauge(row, "starComponent", "Icons/star", 240);
  hud.starComponent = star.group;
  hud.starIcon = star.icon;
  hud._userStarTxt = star.text;

  MyButton& settings = Kit::IconButton(row, "OnSettingButtonClicked", "UI/glyph_gear",
                                       Place::At({0, 0}, Vec2(kGroupHeight)), Kit::Tone::Blue);
  // The click only raises `HudEvents::settingsClicked`; what opens is up to whoever listens.
  settings.onClick.Connect(hud, &HUDManager::OnSettingButtonClicked);
  // The button is itself the group that the layouts switch, with no gauge around it.
  hud.settingComponent = settings.Object();
}

}  // namespace lunora::inline foundation
