/*
 * Sends simulated touches and keys to widgets on a screen canvas and checks which of them react,
 * where they lie and how they are drawn. The fixture creates the canvas before the test body runs,
 * and AddButton gives a button that logs its own name when clicked. Layout and input are brought
 * up to date with Frame or Run before results are read.
 */
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "support/engine_test.h"

namespace lunora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Widgets : EngineTest {
  GameObject& canvas = ScreenCanvas::Create(Scenes::Root(), "canvas", {});

  GameObject& AddButton(GameObject& parent, const std::string& name, const Place& place) {
    GameObject& object = parent.AddChild(name, place);
    object.Add<Button>().onClick.Connect(object, Note(name));
    return object;
  }
};

TEST_F(Widgets, ATouchGoesToWhatIsOnTopAndSwitchedOn) {
  GameObject& below = AddButton(canvas, "below", Place::At({0, 0}, {200, 200}));
  GameObject& group = canvas.AddChild("group");
  GameObject& above = AddButton(group, "above", Place::At({0, 0}, {200, 200}));
  auto& switches = group.Add<CanvasGroup>();
  Tap(above);
  // Not interactable but still blocking, the group swallows this tap: neither button logs it. Once
  // it stops blocking as well, the next tap reaches "below".
  switches.interactable = false;
  Tap(above);
  switches.blocksRaycasts = false;
  Tap(above);
  switches.interactable = switches.blocksRaycasts = true;
  // The higher sorting order lifts "below" over a sibling that comes after it, so the last tap is
  // its own.
  below.Add<Canvas>(Sorting{0, 1});
  Tap(above);
  EXPECT_THAT(Happened(), ElementsAre("above", "below", "below"));
}

TEST_F(Widgets, APressCountsAtTheVeryEdgeButNotWhenItSlidesOff) {
  const Rect rect = AddButton(canvas, "button", Place::At({0, 0}, {400, 120})).ScreenRect();
  Swipe(rect.Centre(), rect.max + 100.f);
  EXPECT_THAT(Happened(), IsEmpty());
  // One pixel inside the corner still counts as a hit.
  Swipe(rect.max - 1.f, rect.max - 1.f);
  EXPECT_THAT(Happened(), ElementsAre("button"));
}

TEST_F(Widgets, AListClipsItsRowsAndADragScrollsItInsteadOfClicking) {
  auto& view = canvas.AddChild("list", Place::At({0, 0}, {300, 300})).Add<ScrollView>();
  view.Object().Add<RectMask>();
  view.content = view.Object().AddChild(
      "content", {{0, 0}, {300, 0}, Anchor::TopLeft, Anchor::TopLeft, Anchor::TopLeft});
  // The content starts with height 0 and grows to its five rows, 500 in a view of 300. Row "e"
  // begins at 400, outside the mask, so the first tap on it does nothing.
  view.content->Add<LayoutGroup>(LayoutGroup::kOneColumn, Vec2(0)).fitHeight = true;
  for (const char* name : {"a", "b", "c", "d", "e"})
    AddButton(*view.content, name, {.size = {300, 100}});
  Frame();
  const GameObject& last = *view.content->FindChild("e");
  Tap(last);
  // Drags by 260, more than the 200 there is to scroll; the 3 s below let the view settle at its
  // end, y = 0, where "e" can be tapped.
  Swipe({960, 420}, {960, 680});
  EXPECT_THAT(Happened(), IsEmpty());

  Run(3);
  EXPECT_EQ(view.NormalizedPosition().y, 0);
  Tap(last);
  EXPECT_THAT(Happened(), ElementsAre("e"));
}

TEST_F(Widgets, AFieldTakesWholeCharactersUpToItsLimit) {
  auto& field = canvas.AddChild("field", Place::At({0, 0}, {300, 100})).Add<TextInput>();
  field.limit = 3;
  field.SetText("old");
  field.onEndEdit.Connect(field, [&](const std::string& text) { log.push_back(text); });
  Tap(field.Object());
  // Typing replaces "old", which had already filled the limit. The line break is dropped, "a", "ñ"
  // and "é" fill the three places, and "z" is refused.
  Service<InputState>().Type("a\nñéz");
  Frame();
  // Removes "é" as a whole although it takes two bytes in UTF-8, which leaves "añ".
  Service<InputState>().KeyDown(std::string(Key::Backspace));
  Frame();
  // A touch outside the field ends the edit and fires onEndEdit.
  Swipe({5, 5}, {5, 5});
  EXPECT_THAT(Happened(), ElementsAre("añ"));
}

TEST_F(Widgets, PinnedObjectsFollowTheWindowAndCanCrossIntoTheWorldInPlace) {
  GameObject& corner =
      canvas.AddChild("corner", Place::Pinned(Anchor::TopRight, {-100, -100}, {200, 200}));
  Screen::Resize({960, 720});
  Frame();
  // The canvas is at half scale here: the centre lies 50 pixels in from the top right corner and
  // the sides are 100 long.
  const Rect expected{{860, 620}, {960, 720}};
  EXPECT_EQ(corner.ScreenRect(), expected);

  // The camera is off the origin, so keeping the place on screen has to take its position into
  // account.
  Scenes::Root().AddChild("camera", {.position = {3, 4}}).Add<Camera>();
  corner.SetParentInPlace(Scenes::Root());
  EXPECT_LT(glm::distance(corner.ScreenRect().min, expected.min), 0.01);
  EXPECT_LT(glm::distance(corner.ScreenRect().max, expected.max), 0.01);
}

TEST_F(Widgets, QuadsShareADrawCallOnlyWhereThatCannotBeSeen) {
  for (const float spacing : {200.f, 50.f}) {
    canvas.DestroyChildren();
    for (const float x : {0.f, 1.f, 2.f}) {
      GameObject& card = canvas.AddChild("card", Place::At({x * spacing, 0}, {100, 100}));
      card.Add<Image>(nullptr, Image::Fit::Solid);
      card.Add<Label>("abc", TextStyle());
    }
    Frame();
    // Cards 100 wide and 200 apart do not overlap, so the images share one batch and the labels
    // another. At 50 apart they overlap, and merging would draw a label over the next card's
    // image, so the six stay separate.
    EXPECT_EQ(engine.Draw().batches.size(), spacing > 100 ? 2u : 6u);
  }
}

}  // namespace
}  // namespace lunora
