/*
 * Measures one item's share of the scroll range once the layout is done, and moves the list in
 * multiples of that share. `LayoutComplete` sets `scrollSpeed`, which `Goto` and the arrow
 * handlers then use; `Goto` may be called earlier, as its routine waits for the layout.
 */
#include "foundation/lists/scroll_bar_arrow.h"

#include "engine/core/log.h"
#include "engine/ui/layout_group.h"

namespace lunora::inline foundation {
namespace {

constexpr float kCloseEnough = 0.00001f;
constexpr double kLayoutPollSeconds = 0.01;
constexpr double kStepSeconds = 0.05;

}  // namespace

float ScrollStep(int count, float size, float spacing, float view) {
  // Ten items of 100, 10 apart, in a view of 500 overflow by 590; a step is then (5 + 100) / 590,
  // about 0.18.
  const float overflow = size * count + spacing * (count - 1) - view;
  return overflow > 0 ? std::max(0.f, (spacing / 2 + size) / overflow) : 0;
}

void ScrollBarArrow::OnEnable() {
  ScrollView::OnEnable();
  // Enabling makes the old measurements stale, so `Goto` waits for the next layout.
  layoutComplete_ = false;
}

void ScrollBarArrow::Start() {
  for (const ScrollArrow* arrow : Object().GetAllInChildren<ScrollArrow>()) {
    (arrow->ArrowType == ArrowType::Left ? leftBtn_ : rightBtn_) = arrow->button;
  }
  // Arrows work only as a pair; with one missing, neither is connected.
  if (!leftBtn_ || !rightBtn_) return;
  leftBtn_->onClick.Connect(*this, &ScrollBarArrow::OnLeftClicked);
  rightBtn_->onClick.Connect(*this, &ScrollBarArrow::OnRightClicked);
  const auto showEnds = [this](Vec2 position) {
    leftBtn_->interactable = position.x > 0;
    rightBtn_->interactable = position.x < 1;
  };
  onScroll.Connect(*this, showEnds);
  // Sets the arrows for the starting position, before any scroll has been reported.
  showEnds(NormalizedPosition());
}

void ScrollBarArrow::LayoutComplete() {
  std::vector<GameObject*> items = content->Children();
  // Hidden items take no part in the count, and the last visible one's size stands for all.
  std::erase_if(items, [](const GameObject* item) { return !item->IsActiveSelf(); });
  const int count = static_cast<int>(items.size());
  const int axis = horizontal ? 0 : 1;
  const float spacing = Ref(content->Get<LayoutGroup>())->spacing[axis];
  scrollSpeed =
      count ? ScrollStep(count, items.back()->Size()[axis], spacing, ViewSize()[axis]) : 0;
  layoutComplete_ = true;
  Log::Info("{} {} layout complete", count, scrollSpeed);
}

RoutineHandle ScrollBarArrow::Goto(float index, bool scroll) {
  return StartRoutine(IEGoto(index, scroll));
}

Routine ScrollBarArrow::IEGoto(float index, bool scroll) {
  while (!layoutComplete_) co_await Seconds(kLayoutPollSeconds);
  // An index near the end is cut off: with a step of 0.18, index 6 gives 1.08 and so 1.
  const float end = std::clamp(scrollSpeed * index, 0.f, 1.f);
  // The routine keeps its own count of the way, so that it ends even if the list stops following.
  for (float travel = Travel();
       scroll && scrollSpeed >= kCloseEnough && std::abs(end - travel) > kCloseEnough;) {
    if (!horizontal) Log::Info("{}", NormalizedPosition().y);
    // Moves at most half an item per step, and less on the last one, so it does not overshoot.
    travel += std::clamp(end - travel, -scrollSpeed / 2, scrollSpeed / 2);
    SetTravel(travel);
    co_await Seconds(kStepSeconds);
  }
  // Lands exactly on the target, and is the whole move when jumping.
  SetTravel(end);
}

void ScrollBarArrow::OnLeftClicked() {
  const float position = NormalizedPosition().x;
  if (position > 0) SetHorizontalPosition(std::max(position - scrollSpeed, 0.f));
}

void ScrollBarArrow::OnRightClicked() {
  const float position = NormalizedPosition().x;
  if (position < 1) SetHorizontalPosition(std::min(position + scrollSpeed, 1.f));
}

float ScrollBarArrow::Travel() const {
  // The vertical position is 1 at the top, so it is turned round to count from the first item.
  return horizontal ? NormalizedPosition().x : 1 - NormalizedPosition().y;
}

void ScrollBarArrow::SetTravel(float travel) {
  if (horizontal) {
    SetHorizontalPosition(travel);
  } else {
    SetVerticalPosition(1 - travel);
  }
}

}  // namespace lunora::inline foundation
