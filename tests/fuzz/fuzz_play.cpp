// Fuzzes the rules with loaded saves: a save the loader accepts is a county the
// rules must be able to play on.
//
// A fresh game of level 7, with no screens and no files, loads the bytes. When
// the load is accepted, the rules end a few seasons (DoEndTurn; the events go to
// a list and no question is answered). The sanitizers catch any overflow of a
// store or a table read out of bounds; after every season the county checks
// must have done their work: the calendar runs on, the ratings, happiness and
// health lie in 0..100, morale in -100..100 and no store is below nothing.
// The bytes of the battle hand-off, which a load never reads, choose the
// difficulty and the number of seasons.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>

#include "core/save_record.hpp"
#include "core/world.hpp"
#include "fuzz_check.hpp"
#include "platform/null/null_services.hpp"
#include "turn/end_turn.hpp"

namespace {

using namespace liege;

bool Within(long long value, long long lowest, long long highest) { return value >= lowest && value <= highest; }

void CheckSeason(const GameState& s) {
  LIEGE_FUZZ_CHECK(Within(s.Turn, 2, 200) && Within(s.Season, 1, 4), "the calendar runs within its turns and seasons");
  for (const Integer rating : {s.Leadership, s.Nobility, s.Diplo, s.Religion})
    LIEGE_FUZZ_CHECK(Within(rating, 0, 100), "the lord's ratings end a season in 0..100");
  LIEGE_FUZZ_CHECK(Within(s.Happiness, 0, 100) && Within(s.Health, 0, 100), "happiness and health end a season in 0..100");
  LIEGE_FUZZ_CHECK(s.Moral >= -100.0f && s.Moral <= 100.0f, "morale ends a season in -100..100");
  for (const Long store : {s.Gold, s.Wood, s.Stone, s.Ore, s.Crops, s.Meat, s.People})
    LIEGE_FUZZ_CHECK(store >= 0, "no store ends a season below nothing");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  NullServices services;
  World world(GameDir(std::filesystem::path("/nonexistent/liege-fuzz")), services, 1);
  const Byte hint = size == kSaveRecordSize ? data[kBattleHandOffOffset] : 0;
  world.session.Difficulty = static_cast<Byte>(1 + hint % 3);

  const UnpackResult result = UnpackSaveRecord(bytes, "fuzz.s7_", world.state, world.session);
  if (result.kind != UnpackResult::Kind::Loaded) return 0;

  const int seasons = 1 + (hint / 3) % 6;
  for (int season = 0; season < seasons; ++season) {
    DoEndTurn(world);
    CheckSeason(world.state);
  }
  return 0;
}
