#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace lunora::inline engine {

/// A button that shows one of several options, and opens the list of them when clicked.
class Dropdown : public Button {
 public:
  Ref<Label> caption;
  /// Builds the row for one option below `list`, at `place`.
  std::function<Button&(GameObject& list, const std::string& option, const Place& place)> makeRow;
  /// Where the open list sorts: over everything near.
  Sorting listSorting;
  Signal<int> onValueChanged;

  void SetOptions(std::vector<std::string> options);
  int Value() const { return value_; }
  /// Raises `onValueChanged` if that changes it.
  void SetValue(int index);

 protected:
  void OnDisable() override;
  void OnClick(const PointerEvent& event) override;

 private:
  void Close();
  void ShowValue();

  std::vector<std::string> options_;
  int value_ = 0;
  Ref<GameObject> list_;
};

}  // namespace lunora::inline engine
