// Packing the game state into the 792-byte save record and back.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "core/game_state.hpp"
#include "core/save_layout.hpp"
#include "core/session.hpp"

namespace liege {

using SaveRecord = std::array<std::uint8_t, kSaveRecordSize>;

SaveRecord PackSaveRecord(const GameState& state);

struct UnpackResult {
  enum class Kind {
    Loaded,      // the state now holds the saved game
    OtherLevel,  // a save of another level: nothing was restored
    Damaged,     // not a save record: nothing was restored
  };
  Kind kind = Kind::Damaged;
  Byte fileLevel = 0;    // the level the record names
  std::string message;   // for a damaged record: what is wrong and where
};

// Restores a saved game. The state and the session change only when the record
// is whole and of the level being played: then every persistent field but the
// battle hand-off is restored, the balance tables are set again and the
// blacksmith's batches regain the growth of the science levels reached.
// `fileName` names the record in messages.
UnpackResult UnpackSaveRecord(std::span<const std::uint8_t> bytes, const std::string& fileName,
                              GameState& state, Session& session);

}  // namespace liege
