// Timings of the end of turn: one season of a busy county (the rules alone,
// with no screen registered, so nothing opens), and a whole seeded game of 200
// seasons through the end-turn command with the automatic save off.
//
// The county of the first benchmark works every part of the season: crops and
// cattle on the fields, all three workplaces, a building going up, a standing
// order at the blacksmith, research under way, the thieves' guild, trade, and
// a turn on which the church asks both its questions. Both rival lords are
// alive and take their turn; the county's guards keep their assassins off, so
// that no turn ends early.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>

#include "turn/end_turn.hpp"
#include "screens/game.hpp"
#include "core/new_level.hpp"
#include "economy/construction.hpp"
#include "economy/cutters.hpp"
#include "economy/fields.hpp"
#include "platform/null/null_services.hpp"

namespace {

using namespace liege;

constexpr std::uint64_t kSeed = 1066;

// Rival 2 joins rival 1 with the same land, and the county keeps enough guards
// against both lords' assassins for a whole game.
void WakeBothRivals(GameState& s) {
  s.Rival2 = s.Rival1;
  s.Rival2.Seat = {true, false, false, false, false};
  s.Guards = 60;
}

// A new county on difficulty 2, set to work.
void SetUpBusyCounty(Game& game) {
  game.session.Difficulty = 2;
  game.state = NewLevelState(2, game.rng);
  SetDifficultyTables(game.session.Tables, 2);
  GameState& s = game.state;
  s.People = 4200;
  s.FreePeople = s.People;
  s.Gold = 30000;
  s.Wood = s.Stone = s.Ore = 20000;
  ClsFields fields(game);
  for (int field = 1; field <= kFields; ++field) {
    fields.SelectedField = field;
    const Byte use = field <= 4 ? kFieldCrops : field <= 7 ? kFieldCattle : kFieldLeased;
    fields.SetWorkers(use);
    fields.SetField(use);
  }
  for (Material material : kMaterials)
    for (int slot = 1; slot <= 2; ++slot) ClickSlot(s, game.session.Tables, material, slot);
  OrderBuilding(s, game.session.Tables, kBailey);
  s.HasThieves = true;
  s.HasKeep = true;
  s.ProducingItem = 3;  // swords
  s.ScienceTurnsLeft = 4;
  s.SellShare = 10;
  s.BuyShare = 10;
  s.Diplo = 90;
  s.Turn = 23;  // the season that begins is turn 24: the tithe and the stake
  s.Season = 3;
  WakeBothRivals(s);
}

void BM_DoEndTurn(benchmark::State& state) {
  NullServices services;
  Game game(GameDir(std::filesystem::path()), services, kSeed);
  SetUpBusyCounty(game);
  const GameState start = game.state;
  for (auto _ : state) {
    game.state = start;
    game.session.Messages = MessageLists{};
    DoEndTurn(game);
    benchmark::DoNotOptimize(game.state.Gold);
  }
}
BENCHMARK(BM_DoEndTurn)->Unit(benchmark::kMicrosecond);

// A whole game of 200 seasons from a seeded start, as the end-turn button
// plays it: no screen effects, no automatic save, both rivals alive. The game
// has no directory to write a battle's set-up into, so the lords' battles are
// not fought.
void BM_SeededGame200(benchmark::State& state) {
  NullServices services;
  for (auto _ : state) {
    Game game(GameDir(std::filesystem::path()), services, kSeed);
    game.state = NewLevelState(2, game.rng);
    WakeBothRivals(game.state);
    SetDifficultyTables(game.session.Tables, 2);
    game.session.Options.AutoSave = false;
    game.session.Startup.Integers[1] = 1;  // no screen effects
    for (int turn = 0; turn < 200; ++turn) EndTurnCommand(game);
    benchmark::DoNotOptimize(game.state.Turn);
  }
}
BENCHMARK(BM_SeededGame200)->Unit(benchmark::kMillisecond);

}  // namespace
