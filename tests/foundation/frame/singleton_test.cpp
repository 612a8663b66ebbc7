/*
 * Checks which instance a singleton keeps as objects are created, destroyed and carried across
 * scene loads. Manager and OnDemand are empty types, so what is seen comes from their base classes
 * alone. The last test uses a real persistent manager, the scene loader, and follows two
 * overlapping scene changes through time.
 */
#include "foundation/frame/singleton.h"

#include "foundation/frame/scene_load_manager.h"
#include "support/engine_test.h"

namespace lunora {
namespace {

struct Manager : Singleton<Manager> {};
struct OnDemand : PersistentSingleton<OnDemand> {};

using Managers = EngineTest;

TEST_F(Managers, TheFirstPersistentOneStaysAndItsDuplicateGoes) {
  const auto scene = [](GameObject& root) { AddPersistent<Manager>(root, "manager"); };
  LoadScene(scene);
  const Manager* first = Manager::Instance().Get();
  // Builds a second manager while the first is still alive; the pointer taken before shows which
  // of them stayed.
  LoadScene(scene);
  EXPECT_THAT(Find::All<Manager>(), testing::ElementsAre(first));
  EXPECT_EQ(Manager::Instance().Get(), first);
}

TEST_F(Managers, OtherwiseTheNewestTakesOverUntilItIsGone) {
  Manager& older = Scenes::Root().AddChild("older").Add<Manager>();
  Manager& newer = Scenes::Root().AddChild("newer").Add<Manager>();
  // The older one is no longer the instance, so its end must not clear the newer one's place.
  older.Object().Destroy();
  Frame();
  EXPECT_EQ(Manager::Instance().Get(), &newer);
  LoadScene([](GameObject&) {});
  EXPECT_FALSE(Manager::Instance());
}

TEST_F(Managers, OneMadeOnDemandIsMadeOnceAndADuplicateLeavesItsObject) {
  const OnDemand* made = OnDemand::Instance().Get();
  LoadScene([](GameObject& root) { root.AddChild("holder").Add<OnDemand>(); });
  EXPECT_EQ(OnDemand::Instance().Get(), made);
  // Just the duplicate component is removed; its object may carry other things and stays.
  EXPECT_FALSE(Find::Named("holder")->Get<OnDemand>());
}

TEST_F(Managers, ASecondSceneChangeKeepsTheCurtainDownUntilItsOwnEnd) {
  LoadScene(BuildSceneLoader);
  Scenes::Register("Main", [](GameObject&) {});
  Scenes::Register("Login", [](GameObject&) {});
  SceneLoadManager& loader = *SceneLoadManager::Instance();
  loader.LoadScene(SceneName::Main);
  Run(1.9);
  EXPECT_EQ(Scenes::CurrentName(), "test");
  // Asked for during the first change, which still goes through: Main is current at 3.4 s with the
  // curtain opaque, and Login follows by 4.9 s.
  loader.LoadScene(SceneName::Login);
  Run(1.5);
  EXPECT_EQ(Scenes::CurrentName(), "Main");
  EXPECT_TRUE(loader.isTrasitioning);
  EXPECT_EQ(loader.sceneLoaderUI->opacity, 1);
  Run(1.5);
  EXPECT_EQ(Scenes::CurrentName(), "Login");
  EXPECT_FALSE(loader.isTrasitioning || loader.sceneLoaderUI->IsActive());
}

}  // namespace
}  // namespace lunora
