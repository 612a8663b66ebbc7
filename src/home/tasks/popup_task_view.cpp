/*
 * Builds the task board's window and the row for a single task. The builders create the objects
 * and store references to them in the components, whose methods later fill them in. The containers
 * for tabs and rows start out empty.
 */
#include "foundation/kit/controls.h"
#include "foundation/kit/kit.h"
#include "foundation/kit/window.h"
#include "home/tasks/popup_task.h"

namespace lunora::home {

void BuildTaskItem(GameObject& object) {
  object.size = {1040, 170};
  auto& row = object.Add<TaskItem>();
  Kit::Picture(object, "card", "UI/card", Place::Fill());
  Kit::Picture(object, "taskIcon", "Icons/task", Place::Pinned(Anchor::Left, {96, 4}, {124, 124}));
  // Margins of 186 and 380 keep the title between the icon and the tag, which leaves it 474 of the
  // row's 1040.
  row.taskTitle = Kit::Text(object, "taskTitle", "", Place::Fill({186, 20, 380, 26}),
                            Lettering::Ink(52).Aligned(Anchor::Left));
  GameObject& tag =
      Kit::Picture(object, "tag", "UI/pill", Place::Pinned(Anchor::Right, {-190, 3}, {310, 84}))
          .Object();
  row.doItText = Kit::Text(tag, "doItText", "", Place::Fill({20, 0, 20, 4}), Lettering::Ink(42));
}

void BuildPopupTask(GameObject& object) {
  auto& popup = object.Add<PopupTask>();
  GameObject& panel = Kit::WindowPopup(popup, "Tasks", {1200, 680}).panel;

  popup.progressSlider =
      Kit::ProgressBar(panel, "progressSlider", Place::At({-30, 186}, {1000, 52}));
  // The new value is dropped here, because OnChangeSlider reads it from the slider itself.
  popup.progressSlider->onValueChanged.Connect(popup, [&popup](float) { popup.OnChangeSlider(); });
  GameObject& bar = popup.progressSlider->Object();
  popup.progressText = Kit::Text(bar, "progressText", "", Place::Fill(), Lettering::Outlined(34));
  Kit::Picture(bar, "goal", "Icons/gift", Place::Pinned(Anchor::Right, {10, 6}, {116, 116}));

  // Three titled tabs of 350 with two gaps of 16 take 1082 of the 1100, so a fourth would not fit.
  popup.tabContainTransform =
      Kit::Group(panel, "tabContainTransform", Place::At({0, 62}, {1100, 112}),
                 LayoutGroup::kOneRow, {16, 0})
          .Object();
  // The board has room for one row of 170; two with their gap of 12 would need 352, more than its
  // height of 240.
  GameObject& board =
      Kit::Picture(panel, "board", "UI/inset", Place::At({0, -140}, {1088, 240})).Object();
  popup.taskLayoutContainTransform = Kit::Group(board, "taskLayoutContainTransform", Place::Fill(),
                                                LayoutGroup::kOneColumn, {0, 12})
                                         .Object();
  Kit::CloseButton(panel).onClick.Connect(popup, [] { PopupTask::Hide(); });
}

}  // namespace lunora::home
