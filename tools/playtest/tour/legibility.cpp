/*
 * Collects, as lines of text, what a player could not read or hit on the current screen. Each
 * visible label is laid out afresh to learn how much of it shows and at what size. The tappable
 * buttons are measured next, and the findings on covered texts and astray arrows are appended.
 */
#include "playtest/tour/legibility.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

#include "engine/core/service.h"
#include "engine/text/text_layout.h"
#include "engine/ui/button.h"
#include "playtest/screen_probe.h"
#include "playtest/tour/astray_arrows.h"
#include "playtest/tour/covered_text.h"

namespace lunora::playtest {
namespace {

constexpr float kSmallestText = 30;
constexpr float kSmallestButton = 110;
constexpr char32_t kEllipsis = U'…';

void CheckText(const Label& label, std::vector<std::string>& flaws) {
  const float size = label.style.size;
  const auto letters =
      label.richText ? ParseRichText(label.text, size) : PlainText(label.text, size);
  const auto placed =
      LayOutText(letters, label.style, label.Object().Size(), Service<Typeface>()).letters;
  // With nothing placed there is no smallest letter to take and no last one to look at.
  if (placed.empty()) return;
  // A label may be set small and then enlarged whole.
  const float smallest =
      std::max(label.Object().scale.y, 1.f) *
      std::ranges::min(placed, {}, [](const auto& one) { return one.letter.size; }).letter.size;
  // An ellipsis at the end of the layout means a cut, unless the text itself ends with one.
  if (placed.back().letter.character == kEllipsis && letters.back().character != kEllipsis) {
    flaws.push_back(fmt::format("\"{}\" is cut short", label.text));
  } else if (std::round(smallest) < kSmallestText) {
    // A letter of 24 enlarged 1.5 times counts as 36 and passes, and 29.6 rounds to 30, but 29.4
    // ends up here.
    flaws.push_back(fmt::format("\"{}\" is {:.0f} px high", label.text, smallest));
  }
}

}  // namespace

std::vector<std::string> LegibilityFlaws() {
  std::vector<std::string> flaws;
  for (const Label* label : VisibleLabels()) CheckText(*label, flaws);
  for (const PointerTarget* control : TappableControls()) {
    const Vec2 size = control->Object().Size();
    // The shorter side decides, so 300 x 100 is a flaw. Controls that are no Button are not
    // measured.
    if (dynamic_cast<const Button*>(control) && std::min(size.x, size.y) < kSmallestButton) {
      flaws.push_back(fmt::format("{} is {:.0f} x {:.0f}", control->Object().name, size.x, size.y));
    }
  }
  std::ranges::move(CoveredTexts(), std::back_inserter(flaws));
  std::ranges::move(AstrayArrows(), std::back_inserter(flaws));
  return flaws;
}

}  // namespace lunora::playtest
