// The rivals' war as the main screen shows it: the war panel with its alarm
// and countdown while a rival's army is on its way, that army on the road to
// the lord's village, the siege camp before the lord's seat with the seasons
// left before the storm, and the rivals' own seats as they stand.
//
// All of it is read from the game state at each refresh of the map; the
// rules decide the war, these lines only show it.
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/map_layout.hpp"
#include "core/waypoints.hpp"
#include "rivals/lords.hpp"
#include "screens/county/main_screen_parts.hpp"
#include "screens/screen_support.hpp"

namespace liege {
namespace {

using ui::EventKind;
using ui::Kind;
using ui::Layer;

using namespace county;

// Texts of the war.
constexpr int kWarPanelCaption = 158;   // 4:158
constexpr int kRivalNames = 158;        // 4:159 rival 1, 4:160 rival 2
constexpr int kMarchesOnVillage = 173;  // 4:173
constexpr int kStormHint = 174;         // 4:174
constexpr int kMarchHint = 175;         // 4:175

constexpr int kRivals = 2;

std::string MarchingArmyImage(int rival) { return "MarchingArmyImg" + std::to_string(rival); }

// The stages of a seat, lowest first, as the lords' `Seat` flags hold them.
constexpr std::array<const char*, 5> kSeatStages{"keep", "bailey", "fort", "stronghold", "castle"};

// A rival's seat shows the highest stage he holds, under his colours. Once he
// has fallen it stands burnt and flies no flag; a lord who never raised a
// stage (rival 2 where he takes no part) leaves a plain manor house.
std::string RivalSeatArt(const LordRecord& lord, int rival) {
  std::string stage;
  for (std::size_t k = 0; k < kSeatStages.size(); ++k)
    if (lord.Seat[k]) stage = kSeatStages[k];
  if (stage.empty()) return "seat.none";
  if (!lord.Alive) return "seat.fallen." + stage;
  return "seat.rival" + std::to_string(rival) + "." + stage;
}

double Distance(MapPoint a, MapPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The waypoint nearest to a point of the map.
int NearestWaypoint(const MapLayout& layout, MapPoint at) {
  int nearest = Waypoints().front();
  double best = std::numeric_limits<double>::max();
  for (int waypoint : Waypoints())
    if (const double d = Distance(layout.WaypointCentre(waypoint), at); d < best) {
      best = d;
      nearest = waypoint;
    }
  return nearest;
}

// The shortest road, in steps, from one waypoint to another; both ends included.
std::vector<int> Road(int from, int to) {
  std::array<int, 64> cameFrom{};
  cameFrom.fill(0);
  std::vector<int> queue{from};
  cameFrom[static_cast<std::size_t>(from)] = from;
  for (std::size_t next = 0; next < queue.size() && cameFrom[static_cast<std::size_t>(to)] == 0; ++next)
    for (int neighbour : WaypointNeighbours(queue[next]))
      if (cameFrom[static_cast<std::size_t>(neighbour)] == 0) {
        cameFrom[static_cast<std::size_t>(neighbour)] = queue[next];
        queue.push_back(neighbour);
      }
  std::vector<int> road;
  if (cameFrom[static_cast<std::size_t>(to)] == 0) return road;
  for (int at = to; at != from; at = cameFrom[static_cast<std::size_t>(at)]) road.insert(road.begin(), at);
  road.insert(road.begin(), from);
  return road;
}

// The road a rival's army takes: from the waypoint at the foot of his seat to
// the one before the lord's village.
std::vector<int> MarchRoad(const MapLayout& layout, int rival) {
  const ui::Rect seat = layout.Image(rival == 1 ? "WarBuilding2" : "WarBuilding3");
  const ui::Rect village = layout.Image("VillageImg1");
  const int gate = NearestWaypoint(layout, {seat.x + seat.w / 2.0, static_cast<double>(seat.y + seat.h)});
  const int home = NearestWaypoint(layout, {village.x + village.w / 2.0, village.y + village.h / 2.0});
  return Road(gate, home);
}

struct MarchPlace {
  ui::Rect rect;
  int facing;
};

// Where the marching army stands: a fifth of the road further each season of
// the countdown, at the village's edge in the season it strikes. An army
// held on the road with no countdown waits before the village.
MarchPlace MarchingArmyPlace(const MapLayout& layout, int rival, int seasonsLeft) {
  const std::vector<int> road = MarchRoad(layout, rival);
  if (road.size() < 2) return {{}, 7};
  const int seasons = seasonsLeft >= 1 ? seasonsLeft : 1;
  const double covered = static_cast<double>(kWarAnnouncedTimer - seasons + 1) / kWarAnnouncedTimer;
  const auto last = static_cast<double>(road.size() - 1);
  const auto step = static_cast<std::size_t>(std::lround(covered * last));
  const int at = road[step];
  // Heading on to the next waypoint, or, at the end, the way it came.
  const int facing = step + 1 < road.size() ? WalkDirection(at, road[step + 1]) : WalkDirection(road[step - 1], at);
  // A little short of the waypoint, on the road it came by, so that it does
  // not hide an army of the lord's standing there.
  MapPoint feet = layout.WaypointCentre(at);
  if (step > 0) {
    const MapPoint behind = layout.WaypointCentre(road[step - 1]);
    feet = {feet.x + (behind.x - feet.x) * 0.3, feet.y + (behind.y - feet.y) * 0.3};
  }
  const int x = static_cast<int>(std::lround(feet.x)) - kCampWidth / 2;
  const int y = static_cast<int>(std::lround(feet.y)) - kCampFeet;
  return {{x, y, kCampWidth, kCampHeight}, facing == 0 ? 7 : facing};
}

Byte AssaultTimer(const GameState& s, int rival) { return rival == 1 ? s.Rival1AssaultTimer : s.Rival2AssaultTimer; }

}  // namespace

void Camp1Frm::AddWarPanel() {
  // The rivals' armies on the road to the village.
  for (int rival = 1; rival <= kRivals; ++rival) {
    Control& army = Add(MarchingArmyImage(rival), Kind::Image, {0, 0, kCampWidth, kCampHeight});
    army.layer = Layer::Map;
    army.visible = false;
    On(MarchingArmyImage(rival), EventKind::MouseOver, [this](const ui::Event&) { ShowHint(game_, 4, kMarchHint); });
  }
  // The seasons before the storm, on a plaque under the siege camp before the seat.
  const ui::Rect camp = game_.session.Map.Image("SiegeImg");
  Control& plaque = Add("StormPlaque", Kind::Frame, {camp.x + camp.w / 2 - 26, camp.y + camp.h + 2, 52, 24});
  plaque.layer = Layer::Map;
  plaque.visible = false;
  Control& storm = Add("StormLbl", Kind::Label, {plaque.rect.x + 3, plaque.rect.y + 2, 46, 20});
  storm.layer = Layer::Map;
  storm.art = "icon.season";
  storm.visible = false;
  for (const char* name : {"StormPlaque", "StormLbl"})
    On(name, EventKind::MouseOver, [this](const ui::Event&) { ShowHint(game_, 4, kStormHint); });

  // The war panel, under the top bar at the left: its title, the alarm, who
  // marches, and the seasons left.
  Control& panel = Add("WarPanel", Kind::Frame, {8, 104, 248, 120});
  ShowText(game_, panel, 4, kWarPanelCaption);
  Control& alarm = Add("AlarmImg", Kind::Image, {20, 140, 64, 64});
  alarm.art = "war.alarm";
  Add("WarNewsLbl", Kind::Label, {90, 136, 156, 50});
  Control& countdown = Add("CountdownLbl", Kind::Label, {90, 188, 80, 26});
  countdown.art = "icon.season";
  for (const char* name : {"WarPanel", "AlarmImg", "WarNewsLbl", "CountdownLbl"}) (*this)[name].visible = false;
}

void Camp1Frm::RefreshRivalWar() {
  const GameState& s = game_.state;
  const MapLayout& layout = game_.session.Map;
  (*this)["WarBuilding2"].art = RivalSeatArt(s.Rival1, 1);
  (*this)["WarBuilding3"].art = RivalSeatArt(s.Rival2, 2);

  // The war panel speaks of the rival whose army is on its way: at most one
  // is, since a war is only announced while neither countdown runs. A lord
  // who has fallen meanwhile attacks no one.
  const std::array<const LordRecord*, kRivals> lords{&s.Rival1, &s.Rival2};
  int warring = 0;
  for (int rival = kRivals; rival >= 1; --rival)
    if (lords[static_cast<std::size_t>(rival - 1)]->Alive && SeasonsToVillageAttack(s, rival) > 0) warring = rival;
  for (const char* name : {"WarPanel", "AlarmImg", "WarNewsLbl", "CountdownLbl"}) (*this)[name].visible = warring != 0;
  Control& news = (*this)["WarNewsLbl"];
  Control& countdown = (*this)["CountdownLbl"];
  if (warring != 0) {
    ShowText(game_, news, 4, kRivalNames + warring);
    news.AddCode(u' ');
    for (char16_t code : game_.session.Texts.Codes(4, kMarchesOnVillage)) news.AddCode(code);
    countdown.SetNumber(SeasonsToVillageAttack(s, warring));
  } else {
    news.ClearText();
    countdown.ClearText();
  }

  for (int rival = 1; rival <= kRivals; ++rival) {
    Control& army = (*this)[MarchingArmyImage(rival)];
    army.visible = MarchingArmyOnMap(s, rival);
    const MarchPlace place = MarchingArmyPlace(layout, rival, SeasonsToVillageAttack(s, rival));
    army.rect = place.rect;
    army.art = "army.rival" + std::to_string(rival) + "." + std::to_string(place.facing);
  }

  // The siege before the lord's seat: rival 1's camp if both were to lie there.
  const int besieger = BesiegingCastle(s, 1) ? 1 : BesiegingCastle(s, 2) ? 2 : 0;
  Control& camp = (*this)["SiegeImg"];
  camp.visible = besieger != 0;
  camp.art = besieger == 2 ? "siege.rival2" : "siege";
  Control& storm = (*this)["StormLbl"];
  storm.visible = (*this)["StormPlaque"].visible = besieger != 0;
  if (besieger != 0) storm.SetNumber(AssaultTimer(s, besieger));
  else storm.ClearText();
}

}  // namespace liege
