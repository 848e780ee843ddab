// The battle program's work when a battle is resolved at once: four armies of
// 4000 soldiers each, every kind of soldier on the field, on the walls of a
// castle in winter (the most the fight has to weigh); the set-up read from its
// bytes and the battle fought, and the result packed.
#include <benchmark/benchmark.h>

#include "battle/fight.hpp"
#include "core/battle_files.hpp"

namespace {

using namespace liege;

std::vector<std::uint8_t> FourArmies() {
  BattleSetup setup;
  setup.mapName = "\\level7\\castle1_winter.cbf";
  setup.variant = 1;
  setup.autoCalculation = kAutoCalculation;
  // 4000 a block: 24 engineers, a warlord, five monks and 360 of each fighting
  // kind, 370 archers.
  std::array<Integer, kBattleKinds> counts{};
  counts.fill(360);
  counts[battle::kArchers] = 370;
  counts[battle::kEngineers] = 24;
  counts[battle::kWarlords] = 1;
  counts[battle::kMonks] = 5;
  const Byte sides[] = {0, 1, 0, 1};
  const Integer morale[] = {40, 45, 30, 35};
  for (int a = 0; a < 4; ++a)
    setup.armies.push_back(BattleArmyBlock{"army", 0x0000FF00, sides[a], morale[a], 0, counts});
  return PackBattleSetup(setup);
}

void BM_FourArmiesOf4000(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = FourArmies();
  for (auto _ : state) {
    const auto read = UnpackBattleSetup(bytes, "Fight_in.qz");
    const battle::Fight fight = battle::FightBattle(*read.value, battle::SeedOf(bytes));
    benchmark::DoNotOptimize(PackBattleResult(fight.result));
  }
}
BENCHMARK(BM_FourArmiesOf4000)->Unit(benchmark::kMicrosecond);

}  // namespace
