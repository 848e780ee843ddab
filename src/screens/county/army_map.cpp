#include "screens/county/army_map.hpp"

#include <cmath>
#include <string>

#include "core/map_layout.hpp"
#include "core/waypoints.hpp"
#include "screens/county/main_screen.hpp"
#include "screens/county/main_screen_parts.hpp"
#include "war/armies.hpp"
#include "war/marching.hpp"
#include "war/waypoint_events.hpp"

namespace liege {
namespace {

using ui::EventKind;

// A walking army covers this many map units a tick, and turns its feet every
// few ticks.
constexpr double kWalkSpeed = 3.0;
constexpr int kTicksPerFrame = 5;
constexpr int kWalkingFrames = 3;

std::string ArmyImage(int army) { return "ArmyCamp" + std::to_string(army) + "Img"; }

// The picture of army n facing `facing` (1..8), standing (frame 0) or in step.
std::string ArmyArt(int army, Byte facing, int frame) {
  if (facing < 1 || facing > 8) facing = 5;
  return "army." + std::to_string(army) + "." + std::to_string(facing) + "." + std::to_string(frame);
}

// Where an army's picture stands on a waypoint: the men's feet around the
// middle of the waypoint's mark.
ui::Rect ArmyPlaceOn(const Game& game, int waypoint) {
  const ui::Rect mark = game.session.Map.Image(WaypointImageName(waypoint));
  return {mark.x + mark.w / 2 - county::kCampWidth / 2, mark.y + mark.h / 2 - county::kCampFeet, county::kCampWidth,
          county::kCampHeight};
}

// The selector rings the army's feet, and its arrow stands above the men.
ui::Rect SelectorAround(const ui::Rect& army) {
  return {army.x, army.y - county::kSelectorRise, county::kCampWidth, county::kCampHeight + county::kSelectorRise};
}

ui::Form* MainScreen(Game& game) { return game.Screen(ScreenId::Main); }

void FollowWithSelector(Game& game, ui::Form& main) {
  const GameState& s = game.state;
  ui::Control* selector = main.Find("SelectorImg");
  if (!selector) return;
  const int army = s.SelectedArmy;
  const bool shown = HasArmy(s, army) && s.ArmyInCastle != army && s.ArmyState[static_cast<std::size_t>(army - 1)] >= 1;
  selector->visible = shown;
  if (shown) selector->rect = SelectorAround(main[ArmyImage(army)].rect);
}

// One tick of the walk: the selected army's picture steps toward its waypoint.
void ArmyTimerTick(Game& game) {
  ui::Form* main = MainScreen(game);
  const GameState& s = game.state;
  const int army = s.SelectedArmy;
  if (!main || !HasArmy(s, army)) {
    game.timers.Enable(kArmyTimer, false);
    return;
  }
  const auto a = static_cast<std::size_t>(army - 1);
  ui::Control& image = (*main)[ArmyImage(army)];
  const ui::Rect target = ArmyPlaceOn(game, s.ArmyState[a]);
  const double dx = target.x - image.rect.x, dy = target.y - image.rect.y;
  const double distance = std::hypot(dx, dy);
  if (distance <= kWalkSpeed) {
    image.rect = target;
    image.value = 0;
    game.timers.Enable(kArmyTimer, false);
    main->Activate();
    return;
  }
  image.rect.x += static_cast<int>(std::lround(kWalkSpeed * dx / distance));
  image.rect.y += static_cast<int>(std::lround(kWalkSpeed * dy / distance));
  ++image.value;
  image.art = ArmyArt(army, s.ArmyFacing[a], 1 + (image.value / kTicksPerFrame) % kWalkingFrames);
  FollowWithSelector(game, *main);
}

void ArmyRightDown(Game& game, int army) {
  if (ArmyWalking(game) || game.state.ArmyInCastle == army) return;
  if (ShowWalkTargets(game, army)) {
    PlaySound(game, "rollover01.wav");
    if (ui::Form* main = MainScreen(game)) FollowWithSelector(game, *main);
  }
}

void ArmyClick(Game& game, int army) {
  if (ArmyWalking(game)) return;
  PlaySound(game, "army01.wav");
  HideWalkTargets(game);
  game.state.SelectedArmy = static_cast<Byte>(army);
  if (ui::Form* main = MainScreen(game)) FollowWithSelector(game, *main);
  game.ShowModal(ScreenId::ArmyCamp);
}

}  // namespace

void HideWalkTargets(Game& game) {
  ui::Form* main = MainScreen(game);
  if (!main) return;
  for (int waypoint : Waypoints())
    if (ui::Control* image = main->Find(WaypointImageName(waypoint))) image->visible = false;
}

bool ShowWalkTargets(Game& game, int army) {
  const GameState& s = game.state;
  if (ArmyWalking(game) || !HasArmy(s, army) || s.ArmyInCastle == army) return false;
  if (s.ArmyMoves[static_cast<std::size_t>(army - 1)] == 0) {
    ShowHint(game, 4, kNoMovesLeftText);
    return false;
  }
  game.state.SelectedArmy = static_cast<Byte>(army);
  HideWalkTargets(game);
  ui::Form* main = MainScreen(game);
  if (!main) return false;
  for (int target : WalkTargets(s, army))
    if (ui::Control* image = main->Find(WaypointImageName(target))) image->visible = true;
  return true;
}

bool WalkTargetShown(Game& game, int waypoint) {
  ui::Form* main = MainScreen(game);
  const ui::Control* image = main ? main->Find(WaypointImageName(waypoint)) : nullptr;
  return image && image->visible;
}

void WaypointClick(Game& game, int waypoint) {
  if (ArmyWalking(game) || !WalkTargetShown(game, waypoint)) return;
  Session& session = game.session;
  // A pending split is settled first; the split screen leaves 0 (split made,
  // walk on) or 2 (called off). A game without the screen walks on.
  if (session.MapClickMode == kMapClickSplit && !game.ShowModal(ScreenId::ArmySplit))
    session.MapClickMode = kMapClickWalk;
  if (session.MapClickMode != kMapClickWalk) {
    session.MapClickMode = kMapClickWalk;
    HideWalkTargets(game);
    if (ui::Form* main = MainScreen(game)) main->Activate();
    return;
  }
  bool walked = false;
  const int army = game.state.SelectedArmy;
  MarchArmy(game, army, waypoint, walked);
  HideWalkTargets(game);
  // The walk starts before the map is refreshed, which leaves a walking army
  // where it stands for the timer to carry.
  if (walked) {
    PlaySound(game, "armymapwalk01.wav");
    game.timers.Enable(kArmyTimer, true);
  }
  if (ui::Form* main = MainScreen(game)) main->Activate();
}

void AddArmiesToMap(Game& game, ui::Form& main) {
  // The selector lies under the army it marks.
  ui::Control& selector = main.Add("SelectorImg", ui::Kind::Image, {0, 0, county::kCampWidth, county::kCampHeight});
  selector.layer = ui::Layer::Map;
  selector.art = "selector";
  selector.visible = false;

  for (int army = 1; army <= kArmies; ++army) {
    const std::string name = ArmyImage(army);
    ui::Control& image = main.Add(name, ui::Kind::Image, {0, 0, county::kCampWidth, county::kCampHeight});
    image.layer = ui::Layer::Map;
    image.art = ArmyArt(army, 5, 0);
    main.On(name, EventKind::Click, [&game, army](const ui::Event&) { ArmyClick(game, army); });
    main.On(name, EventKind::RightDown, [&game, army](const ui::Event&) { ArmyRightDown(game, army); });
  }
  for (int waypoint : Waypoints())
    main.On(WaypointImageName(waypoint), EventKind::Click,
            [&game, waypoint](const ui::Event&) { WaypointClick(game, waypoint); });
  game.timers.Add(kArmyTimer, kArmyTimerMs, [&game] { ArmyTimerTick(game); });
}

void PlaceArmies(Game& game, ui::Form& main) {
  const GameState& s = game.state;
  const bool walking = ArmyWalking(game);
  for (int army = 1; army <= kArmies; ++army) {
    const auto a = static_cast<std::size_t>(army - 1);
    ui::Control& image = main[ArmyImage(army)];
    const bool onMap = HasArmy(s, army) && s.ArmyState[a] >= 1 && s.ArmyInCastle != army;
    image.visible = onMap;
    if (!onMap) continue;
    if (walking && army == s.SelectedArmy) continue;  // the walk carries it
    image.rect = ArmyPlaceOn(game, s.ArmyState[a]);
    image.art = ArmyArt(army, s.ArmyFacing[a], 0);
    image.value = 0;
  }
  FollowWithSelector(game, main);
}

}  // namespace liege
