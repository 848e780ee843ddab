#include "screens/war/results_screens.hpp"

namespace liege {

void ShowBattleResults(Game& game, const BattleReport& report) { ApplyBattleOutcome(game, report); }

void RegisterResultsScreens(Game&) {}

}  // namespace liege
