#include "economy/weather.hpp"

#include <array>

#include "economy/people.hpp"

namespace liege {
namespace {


struct SeasonLook {
  const char* art;      // the season's animation
  int change;           // happiness and health when it ends
  int name;             // 4:name
  int before;           // 4:name of the season before it
  std::array<const char*, 2> sounds;
};

// Autumn, winter, spring, summer.
constexpr std::array<SeasonLook, 4> kSeasons{{
    {"weather.autumn", -2, 33, 34, {"rain01.wav", "thunder02.wav"}},
    {"weather.winter", -4, 35, 33, {"cave01.wav", nullptr}},
    {"weather.spring", 2, 36, 35, {"dolmen01.wav", nullptr}},
    {"weather.summer", 4, 34, 36, {"dolmen01.wav", nullptr}},
}};

const SeasonLook* LookOf(Byte season) {
  return season >= 1 && season <= 4 ? &kSeasons[static_cast<std::size_t>(season - 1)] : nullptr;
}

}  // namespace

int SeasonChange(Byte season) {
  const SeasonLook* look = LookOf(season);
  return look ? look->change : 0;
}

}  // namespace liege
