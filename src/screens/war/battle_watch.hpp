// The level's side of a battle: when a battle has been set up it starts the
// battle program, puts the county out of sight and silent, and waits for the
// status file to say the battle is over (the `BattleTimer` of `TimerFrm`).
// Then the results screen follows. A battle program that ends without a
// result brings the county back with a word of it and changes nothing.
#pragma once

#include "screens/game.hpp"

namespace liege {

inline constexpr const char* kBattleTimer = "BattleTimer";
inline constexpr int kBattleTimerMs = 200;
// Without a window the level waits for the battle program to end, up to this long.
inline constexpr int kHeadlessBattleWaitMs = 60000;

void RegisterBattleWatch(Game& game);

// One look at the battle: the status file read, the program asked whether it
// still runs. The timer calls it.
void WatchBattle(Game& game);

}  // namespace liege
