// The game's number types and its four roundings.
//
// The county's arithmetic is part of its rules: a store that overflows a 16-bit
// Integer wraps, a share of the people is truncated toward zero, a price stored
// into a Long is rounded half to even. Every rule uses these names so that the
// roundings are written once.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace liege {

using Byte = std::uint8_t;     // 200 often means "none" or "stopped", 100 "done" or "standing"
using Integer = std::int16_t;  // wraps at 16 bits; C++20 makes the narrowing well defined
using Long = std::int32_t;
using Single = float;
// Booleans are held as bool in the game state; on disk they are 16 bits, 0 or -1.
constexpr Integer kTrue16 = -1;
constexpr Integer kFalse16 = 0;

namespace detail {
// Converts an already whole number to Long. Values beyond the range of a Long
// saturate instead of being undefined; a NaN becomes 0.
inline Long SaturateLong(double whole) {
  if (std::isnan(whole)) return 0;
  if (whole >= static_cast<double>(std::numeric_limits<Long>::max()))
    return std::numeric_limits<Long>::max();
  if (whole <= static_cast<double>(std::numeric_limits<Long>::min()))
    return std::numeric_limits<Long>::min();
  return static_cast<Long>(whole);
}

// Nearest whole number, halves to the even neighbour: 500.5 -> 500, 501.5 -> 502.
inline double RoundHalfEven(double x) {
  const double down = std::floor(x);
  const double rest = x - down;
  if (rest > 0.5) return down + 1.0;
  if (rest < 0.5) return down;
  return std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;
}
}  // namespace detail

// Toward minus infinity: Int(-2.5) = -3.
inline Long Int(double x) { return detail::SaturateLong(std::floor(x)); }
// Toward zero: Fix(-2.5) = -2.
inline Long Fix(double x) { return detail::SaturateLong(std::trunc(x)); }
// Nearest, halves to even, into a Long.
inline Long CLng(double x) { return detail::SaturateLong(detail::RoundHalfEven(x)); }
// Nearest, halves to even, into an Integer; wraps at 16 bits like every Integer store.
inline Integer CInt(double x) { return static_cast<Integer>(CLng(x)); }

// Stores into an Integer field: whole numbers wrap at 16 bits.
inline Integer Wrap16(Long x) { return static_cast<Integer>(x); }
inline Byte Wrap8(Long x) { return static_cast<Byte>(x); }

// Adds to a Long store (gold, the materials, the food, the people). Unlike the
// Integers, the stores do not wrap: the sum is taken in full width and stops at
// the limits of a Long, so a treasury at 2147483647 stays there whatever comes
// in, and a store never turns from riches into debt. A real county stays far
// below the limits (a save holds at most kStoreLimit, save_layout.hpp), where
// this is the plain sum.
inline Long SaturatingAdd(Long store, std::int64_t change) {
  const std::int64_t sum = static_cast<std::int64_t>(store) + change;
  return static_cast<Long>(std::clamp<std::int64_t>(sum, std::numeric_limits<Long>::min(),
                                                    std::numeric_limits<Long>::max()));
}
inline void AddToStore(Long& store, std::int64_t change) { store = SaturatingAdd(store, change); }

}  // namespace liege
