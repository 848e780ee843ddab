/*
 * Opens the objectives screen whenever both mission targets are closed and the first rival is
 * dead.
 */
#include "levelflow/level_goal.hpp"

namespace liege {

void CheckLevelGoal(World& world) {
  const GameState& s = world.state;
  if (!s.MissionTarget1Open && !s.MissionTarget2Open && !s.Rival1.Alive) world.events().Open(ScreenId::Objectives);
}

}  // namespace liege
