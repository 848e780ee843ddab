// The lord's armies on the main screen's map: the waypoints an army may walk
// to, the walk itself as the map animates it, and the selector that marks
// the chosen army. The camp and split screens use these too.
#pragma once

#include "screens/game.hpp"

namespace liege {

// The walking animation's timer (on `TimerFrm`) and its period.
inline constexpr const char* kArmyTimer = "ArmyTimer";

// Selects army 1..3 and shows the waypoints it may walk to. An army with no
// steps left shows text 4:25 on the hint line instead, and false comes back;
// an army that is not raised, or sits inside the castle, shows nothing.
bool ShowWalkTargets(Game& game, int army);
// Hides every waypoint again.
void HideWalkTargets(Game& game);
// Whether waypoint n is shown as a target now.
bool WalkTargetShown(Game& game, int waypoint);

}  // namespace liege
