#include "economy/weather.hpp"

#include <array>

namespace liege {
namespace {

// Autumn, winter, spring, summer: what each does to the people as it ends.
constexpr std::array<int, 4> kSeasonChanges{-2, -4, 2, 4};

}  // namespace

int SeasonChange(Byte season) {
  return season >= 1 && season <= 4 ? kSeasonChanges[static_cast<std::size_t>(season - 1)] : 0;
}

Byte SeasonBefore(Byte season) { return season <= 1 || season > 4 ? 4 : static_cast<Byte>(season - 1); }

}  // namespace liege
