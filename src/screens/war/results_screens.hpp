// After a battle: the results screen (`ResultsFrm`) shows what is left of the
// army, the dead on both sides and the plunder, and its OK settles the
// battle's consequences. The siege screen (`SiegeFrm`) shows the lord's
// armies at a rival's gate and lets him lead them or withdraw.
#pragma once

#include "screens/game.hpp"
#include "war/battle_results.hpp"

namespace liege {

// Shows the results of the battle just read; returns when the lord has
// confirmed them.
void ShowBattleResults(Game& game, const BattleReport& report);

void RegisterResultsScreens(Game& game);

}  // namespace liege
