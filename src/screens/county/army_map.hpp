// The lord's armies on the main screen's map: the waypoints an army may walk
// to, the walk itself as the map animates it, and the selector that marks
// the chosen army. The camp and split screens use these too.
#pragma once

#include "screens/game.hpp"
#include "ui/form.hpp"

namespace liege {

// The walking animation's timer (on `TimerFrm`) and its period.
inline constexpr const char* kArmyTimer = "ArmyTimer";
inline constexpr int kArmyTimerMs = 20;

// Selects army 1..3 and shows the waypoints it may walk to. An army with no
// steps left shows text 4:25 on the hint line instead, and false comes back;
// an army that is not raised, sits inside the castle, or waits while another
// walks shows nothing.
bool ShowWalkTargets(Game& game, int army);
// Hides every waypoint again.
void HideWalkTargets(Game& game);
// Whether waypoint n is shown as a target now.
bool WalkTargetShown(Game& game, int waypoint);

// A click on waypoint n: walks the selected army there, after the split
// screen when a split is pending (`MapClickMode`).
void WaypointClick(Game& game, int waypoint);

// Adds the armies' pictures, the selector and the walking timer to the main
// screen, and binds the clicks on armies and waypoints.
void AddArmiesToMap(Game& game, ui::Form& main);
// Puts every army where it stands and shows its picture; an army on its way
// keeps the place the walk has reached.
void PlaceArmies(Game& game, ui::Form& main);

}  // namespace liege
