// Fuzzes the battle program's reading of "\Fight_in.qz" and the fight that
// follows: a set-up the reader refuses has a reason naming the file and the
// byte offset; one it takes packs back into the same bytes, and its battle
// keeps the result file's promises (survivors between 0 and what was sent, the
// dead added up, a result the level can read) and comes out the same twice.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "battle/fight.hpp"
#include "core/battle_files.hpp"
#include "fuzz_check.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace liege;
  const std::span<const std::uint8_t> bytes(data, size);
  const BattleFileRead<BattleSetup> read = UnpackBattleSetup(bytes, "Fight_in.qz");
  if (!read.value) {
    LIEGE_FUZZ_CHECK(read.error.starts_with("Fight_in.qz, byte offset "), "a refusal names the file and the offset");
    return 0;
  }
  const BattleSetup& setup = *read.value;
  LIEGE_FUZZ_CHECK(PackBattleSetup(setup) == std::vector<std::uint8_t>(bytes.begin(), bytes.end()),
                   "a set-up that reads packs back into its bytes");

  const battle::Fight fight = battle::FightBattle(setup, battle::SeedOf(bytes));
  const BattleResult& r = fight.result;
  LIEGE_FUZZ_CHECK(r.armies.size() == setup.armies.size(), "one result block for each army");
  long long own = 0, enemy = 0;
  for (std::size_t a = 0; a < r.armies.size(); ++a) {
    const BattleArmyBlock& sent = setup.armies[a];
    LIEGE_FUZZ_CHECK(r.armies[a].unitSet == sent.unitSet, "the unit set is copied");
    long long dead = 0;
    for (int k = 0; k < sent.Kinds(); ++k) {
      const auto slot = static_cast<std::size_t>(k);
      LIEGE_FUZZ_CHECK(r.armies[a].survivors[slot] >= 0, "survivors are never negative");
      LIEGE_FUZZ_CHECK(r.armies[a].survivors[slot] <= sent.counts[slot], "survivors never exceed what was sent");
      dead += sent.counts[slot] - r.armies[a].survivors[slot];
    }
    if (a == 0) own = dead;
    else if (sent.side != setup.armies[0].side) enemy += dead;
  }
  LIEGE_FUZZ_CHECK(r.ownDead == std::min<long long>(own, 32767), "the player's dead are army 0's losses");
  LIEGE_FUZZ_CHECK(r.enemyDead == std::min<long long>(enemy, 32767), "the enemy's dead are the other sides' losses");
  LIEGE_FUZZ_CHECK(r.won == (fight.winningSide == setup.armies[0].side), "won means army 0's side won");
  LIEGE_FUZZ_CHECK(fight.rounds.size() <= static_cast<std::size_t>(battle::kMostRounds) + 1, "the day ends");
  LIEGE_FUZZ_CHECK(UnpackBattleResult(PackBattleResult(r), "Fight_out.qz").value.has_value(),
                   "the level can read the result");
  LIEGE_FUZZ_CHECK(battle::FightBattle(setup, battle::SeedOf(bytes)).result == r, "the same set-up, the same battle");
  return 0;
}
