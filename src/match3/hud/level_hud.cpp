#include "match3/hud/level_hud.h"

#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/resources/resources.h"
#include "engine/ui/layout_group.h"
#include "foundation/frame/sorting_layers.h"
#include "foundation/kit/kit.h"
#include "foundation/kit/style.h"
#include "match3/effects/looks/effect_parts.h"
#include "match3/hud/counter.h"
#include "match3/hud/level_pictures.h"
#include "match3/hud/screen_placement.h"
#include "match3/hud/targets_group.h"
#include "match3/level/level_events.h"
#include "match3/level/level_manager.h"

namespace lunora::match3 {
namespace {

constexpr float kWidth = SideColumn::kWidth;
constexpr Vec2 kRibbonSize{kWidth + 20, 88};
constexpr Vec2 kLimitSize{kWidth, 290};
constexpr Vec2 kLimitInColumn{0, 320};
constexpr float kGoalsTopInColumn = 110;
constexpr float kIconWidth = 220;
/// Between the goals' icons and the sides of their card, when two stand in a line.
constexpr float kIconMargin = 32;
/// Between the limit's card and the goals' card, when they stand side by side.
constexpr float kCardGap = 40;
/// How far a card's title rises above the card.
constexpr float kRibbonOverhang = 42;

/// Gives its object a beat for every move, and for each of the last seconds.
class LimitBeat : public Component {
  void Update() override {
    constexpr int kLastSeconds = 10;
    const LevelManager& level = LevelManager::THIS();
    if (std::exchange(shown_, level.Limit) == level.Limit) return;
    if (level.limitType == LIMIT::TIME && level.Limit > kLastSeconds) return;
    Object().scale = Vec2(1.25f);
    Tweens::Scale(Object(), 1, 0.3f).With(Ease::OutBack);
  }

  int shown_ = 0;
};

GameObject& BuildLimit(GameObject& column, LevelManager& level) {
  GameObject& panel =
      Kit::Picture(column, "LimitPanel", "UI/panel", Place::At(kLimitInColumn, kLimitSize))
          .Object();
  GameObject& title = Kit::Ribbon(panel, "Title", "", Place::At({0, 140}, kRibbonSize)).Object();
  // The word and the number meet near the middle, so that one digit leaves no gap between them.
  Kit::Text(title, "Caption", "Level", Place::At({-31, 4}, {110, 60}),
            Lettering::Outlined(36, Palette::DarkRed).Aligned(Anchor::Right));
  Kit::Text(title, "Level", "", Place::At({76, 4}, {80, 60}),
            Lettering::Outlined(36, Palette::DarkRed).Aligned(Anchor::Left))
      .Object()
      .Add<Counter_>();

  Kit::Picture(panel, "MovesLabel", "", Place::At({0, 62}, {200, 56}))
      .Object()
      .Add<MovesLabel>()
      .sprites = {Resources::LoadSprite("Board/caption_moves"),
                  Resources::LoadSprite("Board/caption_time")};
  GameObject& beat = panel.AddChild("Beat", Place::At({0, -36})).Add<LimitBeat>().Object();
  Label& limit = Kit::Text(beat, "Limit", "", {}, Lettering::Outlined(96));
  limit.style.outline = 0.08f;
  limit.Object().Add<Counter_>();
  level.moves = limit.Object();
  // The small picture in front of the moves has a blank left side, which this makes up for.
  Service<LevelEvents>().OnLevelLoaded.Connect(limit, [&limit, &level] {
    limit.Object().position.x = level.limitType == LIMIT::MOVES ? -20 : 0;
  });
  return panel;
}

/// The goals' card, the group of their icons in it and its title.
struct GoalsCard {
  GameObject& panel;
  LayoutGroup& icons;
  GameObject& title;
};

GoalsCard BuildGoals(GameObject& column) {
  Place place = Place::At({0, kGoalsTopInColumn}, {kWidth, 0});
  place.pivot = Anchor::Top;
  GameObject& panel = Kit::Picture(column, "Panel", "UI/panel", place).Object();
  auto& layout = panel.Add<LayoutGroup>(LayoutGroup::kOneColumn, Vec2(0));
  layout.padding = {.top = 58, .bottom = 46};
  layout.fitHeight = true;
  TargetsGroup& icons =
      AddTargetsGroup(panel, "Targets", Place::At({0, 0}, {kIconWidth, 0}), TargetType::Panel);
  GameObject& title = *Kit::Ribbon(column, "GoalsTitle", "Goals",
                                   Place::At({0, kGoalsTopInColumn - 2}, kRibbonSize))
                           .Object()
                           .Parent();
  return {panel, *icons.Object().Get<LayoutGroup>(), title};
}

/// Beside the board the goals stand under the limit. Above it they stand to its right, with their
/// tops in line, two icons a line, and the pair of cards is centred.
void ArrangeGoalColumn(GameObject& limit, const GoalsCard& goals, bool stacked,
                       std::size_t goalCount) {
  const int perLine = stacked && goalCount > 1 ? 2 : 1;
  const float iconsWidth = static_cast<float>(perLine) * kIconWidth +
                           static_cast<float>(perLine - 1) * goals.icons.spacing.x;
  const float cardWidth = stacked ? iconsWidth + 2 * kIconMargin : kWidth;
  const float rowWidth = kLimitSize.x + kCardGap + cardWidth;
  const float cardTop = kGoalRowHeight / 2 - kRibbonOverhang;
  const Vec2 goalsTop =
      stacked ? Vec2(rowWidth / 2 - cardWidth / 2, cardTop) : Vec2(0, kGoalsTopInColumn);

  limit.position =
      stacked ? Vec2(kLimitSize.x / 2 - rowWidth / 2, cardTop - kLimitSize.y / 2) : kLimitInColumn;
  goals.panel.position = goalsTop;
  goals.panel.size.x = cardWidth;
  goals.icons.columns = perLine;
  goals.icons.Object().size.x = iconsWidth;
  goals.title.position = goalsTop - Vec2(0, 2);
}

void BuildSkipNote(GameObject& canvas, LevelManager& level) {
  GameObject& note = Kit::Picture(canvas, "tapObj", "UI/plate_dark",
                                  Place::Pinned(Anchor::Bottom, {0, 52}, {400, 80}))
                         .Object();
  GameObject& text =
      Kit::Text(note, "Text", "Tap to skip", Place::Fill(), Lettering::Outlined(44)).Object();
  looks::Timeline(note).Animate(text, Property::Scale, {{0, 1}, {0.5f, 1.08f}, {1, 1}}).Loop();
  note.Add<InPlaceOfBoosters>();
  note.SetActive(false);
  level.tapObj = note;
}

}  // namespace

void BuildLevelHud(GameObject& canvas, LevelManager& level) {
  GameObject& column = SideColumn::Create(canvas, "GoalColumn", SideColumn::Side::Left);
  GameObject& limit = BuildLimit(column, level);
  const GoalsCard goals = BuildGoals(column);
  column.Get<SideColumn>()->arrange = [&limit, goals, &level](bool stacked) {
    ArrangeGoalColumn(limit, goals, stacked, level.targetObject.size());
  };
  MyButton& pause =
      Kit::IconButton(canvas, "ShowPauseMenu", "UI/glyph_pause",
                      Place::Pinned(Anchor::TopRight, {-90, -88}, {120, 124}), Kit::Tone::Blue);
  pause.onClick.Connect(level, &LevelManager::ShowPauseMenu);
  pause.Object().Add<ScaledWithRows>();
  BuildSkipNote(canvas, level);

  // The intro panel has the screen to itself; all this comes with the board.
  canvas.opacity = 0;
  Service<LevelEvents>().OnLevelLoaded.Connect(canvas,
                                               [&canvas] { Tweens::Fade(canvas, 1, 0.4f); });
}

void BuildComboMessage(GameObject& scene, LevelManager& level) {
  level.comboMessage = {{3, "Good!", Resources::LoadSprite("Combo/good")},
                        {5, "Great!", Resources::LoadSprite("Combo/great")},
                        {8, "Amazing!", Resources::LoadSprite("Combo/amazing")},
                        {12, "Fantastic!", Resources::LoadSprite("Combo/fantastic")}};

  GameObject& message = scene.AddChild("messageSprite");
  message.opacity = 0;
  level.messageSprite = message.Add<SpriteRenderer>(nullptr, looks::kOverPanels);
  // Sets the word off from the pieces behind it.
  looks::Flare(message, "glow", Palette::Plum).scale = {8, 3.6f};
  ParticleSystem& stars = looks::Burst(message, "star", 18, 2.2f);
  stars.colors = looks::PieceColors();
  stars.area = {2.4f, 0.3f};
  stars.size = {0.3f, 0.5f};
  stars.playOnEnable = false;
  message.Add<Animator>()
      .Define("ComboText")
      .Animate(message, Property::Scale, {{0, 0.2f}, {0.3f, 1.3f, Ease::OutBack}, {1.1f, 1.4f}})
      .Animate(message, Property::Y, {{0, 0.2f}, {0.75f, 0.45f}, {1.1f, 1.2f, Ease::InQuad}})
      .Animate(message, Property::Opacity, {{0, 0}, {0.08f, 1}, {0.8f, 1}, {1.1f, 0}})
      .At(0.08f, [&stars] { stars.Play(); });
}

}  // namespace lunora::match3
