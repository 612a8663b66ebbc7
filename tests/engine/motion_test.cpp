/*
 * Steps simulated time with Run and checks where tweens, delayed calls and clips leave their
 * objects. Note makes a callback that logs its text. Happened returns the log and empties it, so a
 * second check in one test sees just what came since the first.
 */
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "support/engine_test.h"

namespace lunora {
namespace {

using testing::ElementsAre;

using Motion = EngineTest;

TEST_F(Motion, ATweenStartsFromWhereItsDelayFindsTheObjectAndLandsExactly) {
  GameObject& object = Scenes::Root().AddChild("object");
  Tweens::Move(object, {30, 0}, 1).Delay(0.5f).Then(Note("landed"));
  // The move falls within the delay, so the tween goes from 10 to 30 and is halfway, at 20, after
  // 1 s.
  object.position = {10, 0};
  Run(1);
  EXPECT_NEAR(object.position.x, 20, 0.01);
  Run(0.5);
  EXPECT_EQ(object.position, Vec2(30, 0));
  EXPECT_THAT(Happened(), ElementsAre("landed"));

  Tweens::Scale(object, 3, 0.5f).PingPong(2);
  // A leg lasts 0.5 s, so 1.5 s ends the third of four legs, at scale 3.
  Run(1.5);
  EXPECT_NEAR(object.scale.x, 3, 0.01);
  Run(1);
  EXPECT_EQ(object.scale, Vec2(1));
}

TEST_F(Motion, DelayedCallsEndWithTheirObjectOrElseTheScene) {
  GameObject& hidden = Scenes::Root().AddChild("hidden");
  GameObject& destroyed = Scenes::Root().AddChild("destroyed");
  Tweens::After(hidden, 0.1f, Note("hidden"));
  Tweens::After(destroyed, 0.1f, Note("destroyed"));
  Tweens::After(0.1f, Note("cancelled")).Cancel();
  Tweens::After(1, Note("the scene's"));
  Tweens::After(Scenes::PersistentRoot().AddChild("kept"), 1, Note("kept"));
  hidden.SetActive(false);
  destroyed.Destroy();
  Run(0.5);
  // Replaces the scene at 0.5 s, before the two calls due at 1 s; the persistent object's call
  // survives.
  LoadScene([](GameObject&) {});
  Run(1);
  EXPECT_THAT(Happened(), ElementsAre("hidden", "kept"));
}

TEST_F(Motion, AnInterruptedClipStopsMovingButStillFiresItsEventsOnceAndOnTime) {
  GameObject& object = Scenes::Root().AddChild("object");
  auto& animator = object.Add<Animator>();
  animator.Define("burst")
      .Animate(object, Property::X, {{0, 0}, {1, 60, Ease::Linear}})
      .At(0.1f, Note("early"))
      .At(0.99f, Note("late"));
  animator.Define("land").At(0.1f, Note("landed")).Then("rest");
  animator.Define("rest").Animate(object, Property::Y, {{0, 5}, {1, 5}}).Loop();

  animator.SetTrigger("burst");
  Run(0.5);
  animator.SetTrigger("land");
  // Now at 0.95 s: x stopped at 30 when "land" took over, and the event at 0.99 is still due.
  Run(0.45);
  EXPECT_THAT(Happened(), ElementsAre("early", "landed"));
  Run(3);
  EXPECT_THAT(Happened(), ElementsAre("late"));
  EXPECT_NEAR(object.position.x, 30, 0.01);
  EXPECT_TRUE(animator.IsPlaying("rest"));
}

}  // namespace
}  // namespace lunora
