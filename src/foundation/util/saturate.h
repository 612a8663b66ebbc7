#pragma once

#include <concepts>
#include <limits>
#include <type_traits>
#include <utility>

namespace lunora::inline foundation {

/// `value` as a `T`, stopping at the ends of `T`'s range. A fraction is dropped.
template <std::signed_integral T, class From>
constexpr T Saturate(From value) {
  using Limits = std::numeric_limits<T>;
  if constexpr (std::is_floating_point_v<From>) {
    if (value >= static_cast<From>(Limits::max())) return Limits::max();
    return value > static_cast<From>(Limits::min()) ? static_cast<T>(value) : Limits::min();
  } else {
    if (std::in_range<T>(value)) return static_cast<T>(value);
    return value > 0 ? Limits::max() : Limits::min();
  }
}

/// `a + b`, stopping at the ends of `T`'s range.
template <std::signed_integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
  using Limits = std::numeric_limits<T>;
  if (b > 0) return a > Limits::max() - b ? Limits::max() : a + b;
  return a < Limits::min() - b ? Limits::min() : a + b;
}

}  // namespace lunora::inline foundation
