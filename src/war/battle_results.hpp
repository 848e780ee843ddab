// What a battle leaves behind. The results screen reads the battle program's
// report: the survivors go back into the army, morale rises or falls, the
// army has spent a step, and a victory brings plunder. When the lord confirms
// the results the battle's consequences follow: a band gone, a revolt over, a
// rival beaten, a village burnt, or the game lost.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/battle_files.hpp"
#include "core/world.hpp"

namespace liege {

// The battle as the results screen shows it.
struct BattleReport {
  bool won = false;
  Integer ownDead = 0;
  Integer enemyDead = 0;
  // The plunder of a victory: wood, stone, ore, crops (the screen's order), and meat.
  std::array<Long, 4> plunder{};
  Long meat = 0;
};

// The text a failed battle is reported with (4:164, ours): the battle program
// ended without a result, or its report could not be a battle.
constexpr int kBattleNotFoughtText = 164;

// Reads "\Fight_out.qz" and applies it at once: the survivors into the army
// that fought (kinds it did not send, and engineers beyond those sent, stay
// as they were; survivors above what was sent count as sent), morale ±15, one
// step fewer, the plunder of a victory. A result that cannot be a battle
// changes nothing and tells why in `error`.
struct BattleResultRead {
  bool ok = false;
  BattleReport report;
  std::string error;
};
BattleResultRead ReadBattleResult(World& world);

// The lord has confirmed the results: the victory or defeat table of the
// enemy fought, then the battle files are removed.
void ApplyBattleOutcome(World& world, const BattleReport& report);

// Removes the battle files; a missing one is no fault.
void RemoveBattleFiles(World& world);

// The lord lifts the siege: it ends, and every army at the gate falls back
// to the waypoint before it.
void WithdrawFromSiege(GameState& state, int rival);

// The lord's sieges, once a season: while an army of his stands at the
// rival's gate the siege counts down, and once it has worn the defenders down
// the storm is offered (and offered again each season until it is fought).
// With no army left at the gate the siege is over.
void AdvanceSieges(World& world);

}  // namespace liege
