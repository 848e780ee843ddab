#include "screens/county/army_map.hpp"

#include <string>

#include "core/map_layout.hpp"
#include "core/waypoints.hpp"
#include "war/armies.hpp"
#include "war/marching.hpp"

namespace liege {

void HideWalkTargets(Game& game) {
  ui::Form* main = game.Screen(ScreenId::Main);
  if (!main) return;
  for (int waypoint : Waypoints())
    if (ui::Control* image = main->Find(WaypointImageName(waypoint))) image->visible = false;
}

bool ShowWalkTargets(Game& game, int army) {
  const GameState& s = game.state;
  if (!HasArmy(s, army) || s.ArmyInCastle == army) return false;
  if (s.ArmyMoves[static_cast<std::size_t>(army - 1)] == 0) {
    ShowHint(game, 4, kNoMovesLeftText);
    return false;
  }
  game.state.SelectedArmy = static_cast<Byte>(army);
  HideWalkTargets(game);
  ui::Form* main = game.Screen(ScreenId::Main);
  if (!main) return false;
  for (int target : WalkTargets(s, army))
    if (ui::Control* image = main->Find(WaypointImageName(target))) image->visible = true;
  return true;
}

bool WalkTargetShown(Game& game, int waypoint) {
  ui::Form* main = game.Screen(ScreenId::Main);
  const ui::Control* image = main ? main->Find(WaypointImageName(waypoint)) : nullptr;
  return image && image->visible;
}

}  // namespace liege
