#include "war/marching.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/waypoints.hpp"
#include "war/armies.hpp"

namespace liege {
namespace {

// Each direction code's step per animation tick, in screen units (top, left),
// and what its walk waits for: both edges to reach the target, only the top,
// or only the left.
enum class StopWhen { Both, Top, Left };
struct Step {
  int top, left;
  StopWhen stop;
};
constexpr std::array<Step, 9> kSteps{{
    {0, 0, StopWhen::Both},  // no code
    {+1, -2, StopWhen::Both},
    {+1, +2, StopWhen::Both},
    {+1, 0, StopWhen::Top},
    {-1, 0, StopWhen::Top},
    {-1, -2, StopWhen::Both},
    {-1, +2, StopWhen::Both},
    {0, -1, StopWhen::Left},
    {0, +1, StopWhen::Left},
}};

bool IsCode(int code) { return code >= 1 && code <= 8; }

// Whether a walk by `code`, a whole number of ticks long, ends exactly on a
// target `top` and `left` units away.
bool StopsOnTarget(int code, int top, int left) {
  const Step& step = kSteps[static_cast<std::size_t>(code)];
  switch (step.stop) {
    case StopWhen::Top: return top * step.top > 0;
    case StopWhen::Left: return left * step.left > 0;
    case StopWhen::Both: {
      if (top * step.top <= 0) return false;
      const int ticks = top / step.top;
      return left == ticks * step.left;
    }
  }
  return false;
}

// The code whose step points most nearly toward a target `top` and `left`
// units away; the lower code on a tie.
int CodeToward(int top, int left) {
  int best = 0;
  double bestCos = -2;
  for (int code = 1; code <= 8; ++code) {
    const Step& step = kSteps[static_cast<std::size_t>(code)];
    const double cos = (top * step.top + left * step.left) /
                       (std::hypot(step.top, step.left) * std::hypot(top, left));
    if (cos > bestCos) bestCos = cos, best = code;
  }
  return best;
}

}  // namespace

Byte MovesFor(Single moral) { return moral < 50.0f ? 1 : moral < 75.0f ? 2 : 3; }

Integer CastleCapacity(const GameState& s) {
  // The castle holds fewer than the stronghold: its great hall takes the room.
  if (s.HasCastle) return 1100;
  if (s.HasStronghold) return 1500;
  if (s.HasFort) return 700;
  if (s.HasBailey) return 600;
  if (s.HasKeep) return 400;
  return 0;
}

std::vector<int> WalkTargets(const GameState& s, int army) {
  if (!HasArmy(s, army) || s.ArmyInCastle == army) return {};
  const std::size_t a = static_cast<std::size_t>(army - 1);
  if (s.ArmyMoves[a] == 0) return {};
  std::vector<int> targets = WaypointNeighbours(s.ArmyState[a]);
  const bool gateOpen = CastleCapacity(s) > 0 && s.ArmyInCastle == 0;
  if (!gateOpen) std::erase(targets, int{kCastleGate});
  return targets;
}

WalkRefusal CheckWalk(const GameState& s, int army, int target) {
  if (!HasArmy(s, army)) return WalkRefusal::NoSuchArmy;
  const std::size_t a = static_cast<std::size_t>(army - 1);
  if (s.ArmyInCastle == army) return WalkRefusal::InCastle;
  if (s.ArmyMoves[a] == 0) return WalkRefusal::NoMovesLeft;
  const std::vector<int> targets = WalkTargets(s, army);
  if (std::find(targets.begin(), targets.end(), target) == targets.end()) return WalkRefusal::NotATarget;
  if (target == kCastleGate) {
    // While a rival storms the county the gate stays shut to the field army.
    if (s.Rival1AssaultTimer != kNone || s.Rival2AssaultTimer != kNone) return WalkRefusal::CastleBesieged;
    if (s.ArmySize[a] > CastleCapacity(s)) return WalkRefusal::CastleTooSmall;
  }
  return WalkRefusal::None;
}

WalkRefusal WalkArmy(World& world, int army, int target) {
  GameState& s = world.state;
  if (const WalkRefusal refusal = CheckWalk(s, army, target); refusal != WalkRefusal::None) return refusal;
  const std::size_t a = static_cast<std::size_t>(army - 1);
  if (target == kCastleGate) s.ArmyInCastle = Wrap8(army);
  s.ArmyFacing[a] = WalkFacing(world.session.Map, s.ArmyState[a], target, s.ArmyFacing[a]);
  s.ArmyState[a] = Wrap8(target);
  s.ArmyMoves[a] = Wrap8(s.ArmyMoves[a] - 1);
  s.SelectedArmy = Wrap8(army);
  return WalkRefusal::None;
}

// Each road names the code its walk takes, and a walk by that code stops only
// when the army's picture lands exactly on the next waypoint: a diagonal code
// must meet both edges at once, two units across for every unit up or down.
// Our county's waypoints do not lie on those exact lines, so a diagonal code
// would walk past its target and never stop.
// So the map walks the army straight to its target, and the code serves only to
// turn the army. Where the road's code would end on the target, the army faces
// as the road says; elsewhere it faces the direction of the eight nearest to
// the way toward its target. Where the road names no code (the gate of the
// first rival's castle) the army keeps the code of its last walk, and that too
// is checked against the target. Without the pictures on the map (a bare
// layout) the road's code stands.
Byte WalkFacing(const MapLayout& map, int from, int to, Byte previous) {
  int code = WalkDirection(from, to);
  if (code == 0) code = previous;
  const ui::Rect here = map.Image(WaypointImageName(from));
  const ui::Rect there = map.Image(WaypointImageName(to));
  if (here.w == 0 || there.w == 0) return Wrap8(code);
  const int top = there.y - here.y, left = there.x - here.x;
  if (top == 0 && left == 0) return Wrap8(code);
  if (IsCode(code) && StopsOnTarget(code, top, left)) return Wrap8(code);
  return Wrap8(CodeToward(top, left));
}

}  // namespace liege
