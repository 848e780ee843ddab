// The battle program's side of the hand-over: the set-up is read strictly, the
// result is written whole, and only then the status that tells the level the
// battle is over.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/battle_files.hpp"
#include "core/game_dir.hpp"

namespace liege::battle {

struct SetupRead {
  std::optional<BattleSetup> setup;
  std::vector<std::uint8_t> bytes;  // the file as read: the seed of the battle
  std::string error;                // one line naming the file, and the byte offset when it is damaged
};

// Reads "\Fight_in.qz". A missing, unreadable, oversized or damaged file gives
// no set-up and a reason.
SetupRead ReadSetup(const GameDir& dir);

// Writes "\Fight_out.qz", then the status 2 into "\fight_status.qz", each
// replaced atomically. Returns "" or why not; the status is not written when
// the result could not be.
std::string WriteOutcome(const GameDir& dir, const BattleResult& result);

}  // namespace liege::battle
