#include "engine/application.h"
#include "engine/core/signal.h"
#include "engine/scene/find.h"
#include "engine/scene/pool.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace lunora {
namespace {

using testing::ElementsAre;

/// Logs its hooks, and runs `onAwake` and `onUpdate` in them.
struct Witness : Component {
  explicit Witness(std::vector<std::string>& into) : log(into) {}

  void Awake() override { Say("awake" + setting), onAwake(); }
  void OnEnable() override { Say("enable"); }
  void Start() override { Say("start"); }
  void OnDisable() override { Say("disable"); }
  void OnDestroy() override { Say("destroy"); }
  void OnApplicationPause(bool paused) override { Say(paused ? "pause" : "resume"); }
  void Update() override { ++updates, onUpdate(); }
  void FixedUpdate() override { ++fixedSteps; }
  void Say(const std::string& hook) { log.push_back(Object().name + " " + hook); }

  std::vector<std::string>& log;
  std::string setting;
  Action onAwake = [] {};
  Action onUpdate = [] {};
  int updates = 0;
  int fixedSteps = 0;
};

struct Lifecycle : EngineTest {
  Witness& AddWitness(GameObject& parent, std::string name) {
    return parent.AddChild(std::move(name)).Add<Witness>(log);
  }
};

TEST_F(Lifecycle, AllOfASceneIsCreatedAsSetBeforeAnyOfItStarts) {
  LoadScene([&](GameObject& scene) {
    AddWitness(scene, "a").setting = " as set";
    AddWitness(scene, "b");
  });
  EXPECT_THAT(Happened(), ElementsAre("a awake as set", "a enable", "b awake", "b enable"));
  Frame();
  EXPECT_THAT(Happened(), ElementsAre("a start", "b start"));
}

TEST_F(Lifecycle, AnObjectThatHidesItselfWhenCreatedStartsWhenFirstShown) {
  Ref<Witness> hud;
  LoadScene([&](GameObject& scene) {
    hud = AddWitness(scene, "hud");
    hud->onAwake = [&] { hud->Object().SetActive(false); };
    AddWitness(hud->Object(), "child");
  });
  Run(1);
  EXPECT_THAT(Happened(), ElementsAre("hud awake"));

  hud->Object().SetActive(true);
  Run(1);
  EXPECT_THAT(Happened(),
              ElementsAre("hud enable", "child awake", "child enable", "hud start", "child start"));
  EXPECT_EQ(hud->updates, 60);
  EXPECT_NEAR(hud->fixedSteps, 50, 1);
}

TEST_F(Lifecycle, DestructionTakesEffectAtTheEndOfTheFrameButSearchesSkipItAtOnce) {
  const Ref witness = AddWitness(Scenes::Root().AddChild("parent"), "child");
  Frame();
  log.clear();
  witness->Object().Parent()->Destroy();
  EXPECT_TRUE(witness);
  EXPECT_FALSE(Find::Named("child", Include::Inactive));

  Frame();
  EXPECT_FALSE(witness);
  EXPECT_THAT(Happened(), ElementsAre("child disable", "child destroy"));
  EXPECT_THROW(witness->Object(), std::logic_error);
}

TEST_F(Lifecycle, OnlyKeptObjectsOutliveTheirScene) {
  const Ref kept = AddWitness(Scenes::Root(), "kept");
  const Ref left = AddWitness(Scenes::Root(), "left");
  kept->Object().KeepAcrossScenes();
  LoadScene([](GameObject&) {});
  EXPECT_EQ(Find::First<Witness>(), kept.Get());
  EXPECT_FALSE(left);
}

TEST_F(Lifecycle, AnExceptionEndsOneHookOrListenerAlone) {
  AddWitness(Scenes::Root(), "faulty").onUpdate = [] { throw std::runtime_error("hook"); };
  const Witness& sound = AddWitness(Scenes::Root(), "sound");
  Frame();
  EXPECT_EQ(sound.updates, 1);

  Signal<> signal;
  signal.Connect(sound, [] { throw std::runtime_error("listener"); });
  signal.Connect(sound, Note("heard"));
  signal();
  EXPECT_EQ(log.back(), "heard");
  EXPECT_EQ(ErrorCount(), 2);
}

TEST_F(Lifecycle, AListenerGoesWithItsOwnerOrItsSubscriptionEvenInMidSignal) {
  Signal<> signal;
  GameObject& owner = Scenes::Root().AddChild("owner");
  Subscription second;
  signal.Connect(owner, [&] { log.push_back("first"), second.Reset(); });
  second = signal.Connect(Note("second"));
  signal();
  owner.Destroy();
  Frame();
  signal();
  EXPECT_THAT(Happened(), ElementsAre("first"));
}

TEST_F(Lifecycle, APauseStopsTheGameWhileTheSystemsCoverLivesOn) {
  const auto addButton = [&](GameObject& root, const std::string& name, int order) -> GameObject& {
    GameObject& object =
        ScreenCanvas::Create(root, "canvas", {0, order}).AddChild(name, Place::Fill());
    object.Add<Image>(nullptr, Image::Fit::Solid);
    object.Add<Button>().onClick.Connect(object, Note(name));
    return object;
  };
  const Witness& game = AddWitness(Scenes::Root(), "game");
  addButton(Scenes::Root(), "game's button", 1);
  Frame();
  const double pausedAt = Time::Now();
  log.clear();

  Application::Cover(true);
  const GameObject& skip = addButton(Scenes::SystemRoot(), "skip", 0);
  Tap(skip);
  EXPECT_EQ(engine.Draw().vertices.size(), 4u);
  engine.SetFocused(false);
  Application::Cover(false);
  Run(1);
  EXPECT_EQ(Time::Now(), pausedAt);
  EXPECT_EQ(game.updates, 1);

  engine.SetFocused(true);
  EXPECT_THAT(Happened(), ElementsAre("game pause", "skip", "game resume"));
}

TEST_F(Lifecycle, APooledObjectComesBackAsNewAndALateDespawnMissesItsNextUse) {
  Templates::Register("Things/spark", [](GameObject& object) { object.scale = Vec2(2); });
  GameObject& first = *Pool::Spawn("Things/spark", Scenes::Root());
  first.scale = Vec2(9);
  Pool::Despawn(first, 0.5f);
  Pool::Despawn(first);
  Pool::Despawn(first);

  EXPECT_EQ(Pool::Spawn("Things/spark", Scenes::Root()), &first);
  EXPECT_NE(Pool::Spawn("Things/spark", Scenes::Root()), &first);
  Run(1);
  EXPECT_TRUE(first.IsActive());
  EXPECT_EQ(first.scale, Vec2(2));
  EXPECT_FALSE(Pool::Spawn("Things/missing", Scenes::Root()));
}

}  // namespace
}  // namespace lunora
