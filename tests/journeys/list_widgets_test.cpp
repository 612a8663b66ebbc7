/*
 * Builds scroll lists of plain items on a canvas of their own and checks how far they move and
 * what waits at their edges. Positions are normalized: horizontally 1 is the right end, vertically
 * 1 is the top.
 */
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "foundation/frame/sorting_layers.h"
#include "foundation/kit/controls.h"
#include "foundation/kit/kit.h"
#include "foundation/lists/scroll_bar_arrow.h"
#include "foundation/lists/sticky_scroll_view_manager.h"
#include "journeys/journey.h"

namespace lunora::playtest {
namespace {

class ListWidgets : public Journey {
 protected:
  /// A view 600 square on items 200 square and 20 apart.
  ScrollBarArrow& MakeList(int items, int columns) {
    Run("until Login");
    GameObject& canvas = ScreenCanvas::Create(Scenes::Root(), "lists", CanvasSorting::kToast);
    auto& list = Kit::ScrollList<ScrollBarArrow>(canvas, "list", Place::At({0, 0}, {600, 600}),
                                                 columns, {20, 20});
    for (int i = 0; i < items; ++i) list.content->AddChild("item", Place::At({0, 0}, {200, 200}));
    return list;
  }

  static void AddArrow(ScrollBarArrow& list, std::string name, ArrowType type, float x) {
    MyButton& button = Kit::TextButton(list.Object(), name, name, Place::At({x, 0}, {120, 120}));
    auto& arrow = button.Object().Add<ScrollArrow>();
    arrow.ArrowType = type;
    arrow.button = button;
  }
};

TEST(ScrollStep, IsNoneForAListThatFitsEvenExactly) {
  // Three items of 200 without gaps fill 600 exactly. Nothing is hidden then, and a step taken as
  // a share of the hidden length would divide by zero.
  EXPECT_EQ(ScrollStep(3, 200, 0, 600), 0);
  EXPECT_EQ(ScrollStep(1, 200, 20, 600), 0);
}

TEST_F(ListWidgets, ArrowsAndGotoMoveByWholeItems) {
  ScrollBarArrow& list = MakeList(10, LayoutGroup::kOneRow);
  AddArrow(list, "left", ArrowType::Left, -400);
  AddArrow(list, "right", ArrowType::Right, 400);
  list.Goto(3, false);
  Run("wait 0.1");
  // Three steps of 0.1329 from the left end; the tap on the arrow takes one back.
  EXPECT_NEAR(list.NormalizedPosition().x, 0.3987, 1e-4);
  Run("tap left");
  EXPECT_NEAR(list.NormalizedPosition().x, 0.2658, 1e-4);

  // There is no item 99, so the list stops at its end, where the right arrow is no longer offered.
  const RoutineHandle scrolling = list.Goto(99, true);
  Run("wait 0.2");
  EXPECT_LT(list.NormalizedPosition().x, 1);
  Run("wait 1");
  EXPECT_FALSE(scrolling.IsRunning());
  EXPECT_EQ(list.NormalizedPosition().x, 1);
  EXPECT_THAT(State("/buttons"), testing::Not(testing::Contains("right")));
}

TEST_F(ListWidgets, AStickyRowWaitsAtTheEdgeThatItLeftBy) {
  ScrollBarArrow& list = MakeList(11, LayoutGroup::kOneColumn);
  auto& sticky = list.Object().AddChild("sticky", Place::Fill()).Add<StickyScrollViewManager>();
  // The middle one of eleven. With the list at its top the row lies below the view, so its copy
  // waits at the bottom edge, and the other way round. While a copy shows, the row itself is
  // scaled to 0; in mid-list it needs no copy.
  GameObject& row = *list.content->Children()[5];
  sticky.AddItem(row);
  const struct {
    float position;
    bool top, bottom;
  } cases[] = {{1, false, true}, {0, true, false}, {0.5f, false, false}};
  for (const auto& c : cases) {
    list.SetVerticalPosition(c.position);
    Run("wait 0.1");
    EXPECT_EQ(sticky.Object().Children().at(0)->IsActive(), c.top);
    EXPECT_EQ(sticky.Object().Children().at(1)->IsActive(), c.bottom);
    EXPECT_EQ(row.scale, Vec2(c.top || c.bottom ? 0 : 1));
  }
}

}  // namespace
}  // namespace lunora::playtest
