#pragma once

#include <string_view>

namespace lunora::inline foundation {

/// The seasonal looks.
enum class Theme { None, Halloween, Mid_Autumn };

/// The member's name. In lower case it labels the theme's bundles.
constexpr std::string_view ToString(Theme theme) {
  constexpr std::string_view kNames[] = {"None", "Halloween", "Mid_Autumn"};
  return kNames[static_cast<int>(theme)];
}

}  // namespace lunora::inline foundation
