#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/pointer_target.h"

/// What a player would find on the screen now.
namespace lunora::playtest {

/// A control that a touch at its centre would reach, or null. "row/buy" is a `buy` somewhere below
/// a `row`, and "buy#2" the second `buy` that can be reached.
PointerTarget* FindTappable(std::string_view name);
/// Such as "is covered by Background".
std::string WhyNotTappable(std::string_view name);
std::vector<PointerTarget*> TappableControls();

/// Back to front.
std::vector<std::string> OpenPopups();
bool IsPopupOpen(std::string_view name);

std::vector<const Label*> VisibleLabels();
std::vector<std::string> VisibleTexts();

}  // namespace lunora::playtest
