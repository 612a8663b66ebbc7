#pragma once

#include <string>
#include <string_view>

#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "foundation/popups/popups.h"

namespace lunora::home {

/// One task and the stars that it is worth.
class TaskItem : public Component {
 public:
  static constexpr std::string_view kTemplatePath = "Prefabs/Rows/TaskItem";

  Ref<Label> taskTitle;
  Ref<Label> doItText;

  void SetUpData(std::string title, int reward);
};

/// The task board. The game sets no tasks yet: each of its tabs shows the same sample row.
class PopupTask : public Popup<PopupTask> {
 public:
  static constexpr PopupTemplate kTemplate{"Prefabs/Popups/PopupTask", PopupCanvas::Four};

  Ref<Slider> progressSlider;
  Ref<Label> progressText;
  Ref<GameObject> tabContainTransform;
  Ref<GameObject> taskLayoutContainTransform;

  void InitUI();
  void OnTabItemClicked(const std::string& title);
  void OnChangeSlider();

 private:
  void Awake() override;
};

void BuildTaskItem(GameObject& object);
void BuildPopupTask(GameObject& object);

}  // namespace lunora::home
