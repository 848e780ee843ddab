// What the battle program asks of the window module: show this fight, or take
// a screenshot of it. The module lies beside the program (the game's own
// window module); the program looks the entry up by name.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "battle/fight.hpp"
#include "core/battle_files.hpp"

namespace liege::battle {

struct WindowRequest {
  const BattleSetup* setup = nullptr;
  const Fight* fight = nullptr;
  // The game directory and, for an installed game, the folders its texts are read from.
  std::filesystem::path gameDir;
  std::vector<std::filesystem::path> installed;
  std::string screenshotFile;  // non-empty: a hidden window, the script, then the last frame as a PNG
  std::string scriptFile;
};

// The window returns 0 once the player has seen the outcome and continued (or
// closed the window), kWindowUnavailable when no window can be opened (the
// battle is then resolved without one), anything else on a failed screenshot.
inline constexpr int kWindowUnavailable = 75;

using BattleWindowEntry = int (*)(const WindowRequest* request);
inline constexpr const char* kBattleWindowModule = "liege-window.so";
inline constexpr const char* kBattleWindowEntry = "LiegeRunBattleWindow";

}  // namespace liege::battle
