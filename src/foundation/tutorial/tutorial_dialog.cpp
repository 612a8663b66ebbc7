/*
 * Turns one JSON resource into the lines of a tutorial step, giving an empty dialog when that
 * fails.
 */
#include "foundation/tutorial/tutorial_dialog.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace lunora::inline foundation {

TutorialDialog TutorialDialog::Load(std::string_view name) {
  const std::string path = fmt::format("Tutorial/{}.json", name);
  const auto text = Resources::Text(path);
  if (!text) return {};
  try {
    const auto json = nlohmann::json::parse(*text);
    TutorialDialog dialog;
    // `at` throws when the lines are missing, which lands in the handler below, while absent
    // highlights just leave that list empty.
    json.at("listDialog").get_to(dialog.listDialog);
    dialog.listHighlight = json.value("listHighlight", dialog.listHighlight);
    return dialog;
  } catch (const nlohmann::json::exception& error) {
    Log::Error("{} is damaged: {}", path, error.what());
    return {};
  }
}

}  // namespace lunora::inline foundation
