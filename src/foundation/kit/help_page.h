#pragma once

#include <span>

#include "foundation/kit/kit.h"

namespace lunora::inline foundation::Kit {

struct HelpRule {
  std::string_view icon;
  std::string_view text;
};

struct Help {
  Label& title;
  MyButton& done;
};

/// A wooden page that explains a screen in three pictured rules, over a button of that name.
Help HelpPage(GameObject& parent, std::string title, std::span<const HelpRule, 3> rules,
              std::string button);

}  // namespace lunora::inline foundation::Kit
