/*
 * Runs the task board: Awake makes the tabs once, and choosing one rebuilds the list below and
 * moves the highlight. The progress bar is separate and only keeps its text and fill in step with
 * its value.
 */
#include "home/tasks/popup_task.h"

#include <fmt/format.h>

#include "engine/scene/templates.h"
#include "home/shop/tab_item.h"

namespace lunora::home {
namespace {

constexpr const char* kTabTitles[] = {"To do", "Event", "Coming soon"};
constexpr int kSampleReward = 2;

}  // namespace

void TaskItem::SetUpData(std::string title, int reward) {
  taskTitle->text = std::move(title);
  doItText->text = fmt::format(R"(Do it <sprite name="star"> {0})", reward);
}

void PopupTask::Awake() {
  // Each tab holds a bare pointer to this popup, so the tabs must not outlive it.
  for (const char* title : kTabTitles) {
    Instantiate<TabItem>(TabItem::kTitledPath, *tabContainTransform)
        ->SetupData(title, std::bind_front(&PopupTask::OnTabItemClicked, this));
  }
  OnChangeSlider();
}

void PopupTask::InitUI() {
  // Needs the tabs that Awake makes, or there is nothing to highlight.
  OnTabItemClicked(kTabTitles[0]);
}

void PopupTask::OnTabItemClicked(const std::string& title) {
  taskLayoutContainTransform->DestroyChildren();
  Instantiate<TaskItem>(TaskItem::kTemplatePath, *taskLayoutContainTransform)
      ->SetUpData("Mission", kSampleReward);
  for (TabItem* tab : tabContainTransform->GetAllInChildren<TabItem>()) {
    // Tabs are told apart by title alone, so two with the same title would light up together.
    tab->SetActiveTab(tab->title() == title);
  }
}

void PopupTask::OnChangeSlider() {
  progressSlider->fill->SetActive(progressSlider->Value() > 0);
  // The cast drops the fraction: 0.456 shows as 45%.
  progressText->text = fmt::format("{}%", static_cast<int>(progressSlider->Value() * 100));
}

}  // namespace lunora::home
