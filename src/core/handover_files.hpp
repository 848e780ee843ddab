// The hand-over files between the programs of the game: "\LGame.qz",
// "\levelinfo.qz", "\camp.qz" and the difficulty in "\Options.qz", each one
// whole number as text followed by a line end.
//
// Reading takes the file from the game directory and refuses a missing, empty,
// long or garbage file, and a number outside the range the reader asks for,
// with a message that names the file. Writing replaces the file atomically, so
// that a program killed in the middle never leaves half a number behind.
#pragma once

#include <string>
#include <string_view>

#include "core/game_dir.hpp"
#include "core/numbers.hpp"

namespace liege {

struct HandOverNumber {
  bool ok = false;
  Long value = 0;
  std::string error;  // names the file and what is wrong with it, when not ok
};

// The number in `file`, if it lies in [min, max].
HandOverNumber ReadHandOverNumber(const GameDir& dir, std::string_view file, Long min, Long max);

// Replaces `file` with `value` and a line end. Returns "" or a message naming the file.
std::string WriteHandOverNumber(const GameDir& dir, std::string_view file, Long value);

}  // namespace liege
