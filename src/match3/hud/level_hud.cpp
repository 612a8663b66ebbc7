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

void BuildLimit(GameObject& column, LevelManager& level) {
  GameObject& panel =
      Kit::Picture(column, "LimitPanel", "UI/panel", Place::At({0, 320}, {kWidth, 290})).Object();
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
}

void BuildGoals(GameObject& column) {
  Place place = Place::At({0, 110}, {kWidth, 0});
  place.pivot = Anchor::Top;
  GameObject& panel = Kit::Picture(column, "Panel", "UI/panel", place).Object();
  auto& layout = panel.Add<LayoutGroup>(LayoutGroup::kOneColumn, Vec2(0));
  layout.padding = {.top = 58, .bottom = 46};
  layout.fitHeight = true;
  AddTargetsGroup(panel, "Targets", Place::At({0, 0}, {220, 0}), TargetType::Panel);
  Kit::Ribbon(column, "GoalsTitle", "Goals", Place::At({0, 108}, kRibbonSize));
}

void BuildSkipNote(GameObject& canvas, LevelManager& level) {
  GameObject& note = Kit::Picture(canvas, "tapObj", "UI/plate_dark",
                                  Place::Pinned(Anchor::Bottom, {0, 52}, {400, 80}))
                         .Object();
  GameObject& text =
      Kit::Text(note, "Text", "Tap to skip", Place::Fill(), Lettering::Outlined(44)).Object();
  looks::Timeline(note).Animate(text, Property::Scale, {{0, 1}, {0.5f, 1.08f}, {1, 1}}).Loop();
  note.SetActive(false);
  level.tapObj = note;
}

}  // namespace

void BuildLevelHud(GameObject& canvas, LevelManager& level) {
  GameObject& column = SideColumn::Create(canvas, "GoalColumn", SideColumn::Side::Left);
  BuildLimit(column, level);
  BuildGoals(column);
  Kit::IconButton(canvas, "ShowPauseMenu", "UI/glyph_pause",
                  Place::Pinned(Anchor::TopRight, {-90, -88}, {120, 124}), Kit::Tone::Blue)
      .onClick.Connect(level, &LevelManager::ShowPauseMenu);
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
