/*
 * Orders, cancels and finishes buildings, and keeps the seat at one level from keep to castle. It
 * also handles the thieves' guild, the seat's income, plundered villages and windmills, and an
 * army leaving the walls. An order pays its whole cost at once and sets BuildSeasonsLeft, which
 * AdvanceConstruction counts down once per call; kNone there means the site is idle.
 */
#include "economy/construction.hpp"

#include <string>

#include "core/messages.hpp"
#include "core/waypoints.hpp"

namespace liege {
namespace {

// Texts of the rules' messages.
constexpr int kCompleted = 72;         // 1:72 a building is complete
constexpr int kThievesShare = 81;      // 1:81
constexpr int kThievesGone = 82;       // 1:82

// Buildings are numbered from 1 and the table from 0; each entry holds seasons, gold, wood and
// stone in that order, as OrderBuilding uses it.
const std::array<Integer, 4>& CostsOf(const BalanceTables& t, int building) {
  return t.BuildingInfo[static_cast<std::size_t>(building - 1)];
}

bool IsBuilding(int building) { return building >= 1 && building <= kBuildings; }

}  // namespace

bool IsSeatLevel(int building) { return building >= kKeep && building <= kCastle; }

namespace {
// One template serves both the const check and the writable BuildingFlag; any unlisted number
// falls to HasCastle, so callers must check IsBuilding first.
template <class State>
auto& FlagOf(State& s, int building) {
  switch (building) {
    case kBlacksmith: return s.HasBlacksmith;
    case kBarracks: return s.HasBarracks;
    case kStables: return s.HasStables;
    case kMarket: return s.HasMarket;
    case kThieves: return s.HasThieves;
    case kKeep: return s.HasKeep;
    case kBailey: return s.HasBailey;
    case kFort: return s.HasFort;
    case kStronghold: return s.HasStronghold;
    default: return s.HasCastle;
  }
}
}  // namespace

bool& BuildingFlag(GameState& s, int building) { return FlagOf(s, building); }

bool BuildingStands(const GameState& s, int building) { return IsBuilding(building) && FlagOf(s, building); }

// Searches from the castle down, so the highest standing level decides; the keep counts as level
// 1, and 0 means no seat.
int StandingSeatLevel(const GameState& s) {
  for (int building = kCastle; building >= kKeep; --building)
    if (BuildingStands(s, building)) return building - kKeep + 1;
  return 0;
}

int BuildingNameText(int building) { return building == kBlacksmith ? 11 : 72 + building; }

OrderRefusal OrderBuilding(GameState& s, const BalanceTables& t, int building) {
  if (s.BuildSeasonsLeft != kNone) return OrderRefusal::Busy;
  if (!IsBuilding(building)) return OrderRefusal::NothingChosen;
  // A standing building, or a seat level at or below the standing one, is not built again.
  if (BuildingStands(s, building) || (IsSeatLevel(building) && building - kKeep + 1 <= StandingSeatLevel(s)))
    return OrderRefusal::AlreadyStanding;
  const auto& cost = CostsOf(t, building);
  // Nothing is taken when any of the three falls short, and the chosen building is cleared.
  if (s.Gold < cost[1] || s.Wood < cost[2] || s.Stone < cost[3]) {
    s.BuildingInProgress = 0;
    return OrderRefusal::ShortOfGoods;
  }
  s.BuildingInProgress = static_cast<Byte>(building);
  s.BuildSeasonsLeft = Wrap8(cost[0]);
  AddToStore(s.Gold, -cost[1]);
  AddToStore(s.Wood, -cost[2]);
  AddToStore(s.Stone, -cost[3]);
  return OrderRefusal::None;
}

// Refunds the whole price, which was all paid when ordered; a site with no valid building is
// cleared but refunds nothing.
bool CancelBuilding(GameState& s, const BalanceTables& t) {
  if (s.BuildSeasonsLeft == kNone) return false;
  if (IsBuilding(s.BuildingInProgress)) {
    const auto& cost = CostsOf(t, s.BuildingInProgress);
    AddToStore(s.Gold, cost[1]);
    AddToStore(s.Wood, cost[2]);
    AddToStore(s.Stone, cost[3]);
  }
  s.BuildingInProgress = 0;
  s.BuildSeasonsLeft = kNone;
  return true;
}

int AdvanceConstruction(World& game) {
  GameState& s = game.state;
  if (s.BuildSeasonsLeft == kNone) return 0;
  // The building finishes on the call after the counter reaches 0: an order of 2 seasons goes to
  // 1, then to 0, and completes on the third call.
  if (s.BuildSeasonsLeft > 0) {
    --s.BuildSeasonsLeft;
    return 0;
  }
  const int building = s.BuildingInProgress;
  s.BuildingInProgress = 0;
  s.BuildSeasonsLeft = kNone;
  if (!IsBuilding(building)) return 0;
  BuildingFlag(s, building) = true;
  // The seat has one level at a time: the new level replaces the ones below it.
  if (IsSeatLevel(building))
    for (int lower = kKeep; lower < building; ++lower) BuildingFlag(s, lower) = false;
  game.events().MapChanged();
  PostMessage(game, kCountyAffairs, kCompleted);
  return building;
}

void ThievesStep(World& game) {
  GameState& s = game.state;
  // On even turns the shares are rolled, each as 100 plus a hundredfold draw of the generator,
  // truncated.
  if (s.Turn % 2 == 0 && s.HasThieves) {
    game.rng.ReseedFromClock();
    for (Byte* bonus : {&s.GoldBonus, &s.WoodBonus, &s.StoneBonus, &s.OreBonus})
      *bonus = Wrap8(Int(game.rng.Next() * 100 + 100));
    PostMessage(game, kCountyAffairs, kThievesShare);
  }
  // On turns divisible by 18 both branches run: the shares are rolled, then cleared at once, and
  // both messages are posted.
  if (s.Turn % 9 == 0 && s.HasThieves) {
    // The guild moves on, and its loot stops with it: the season's income adds
    // the shares whether or not a guild is there, so they are cleared here.
    s.HasThieves = false;
    s.GoldBonus = s.WoodBonus = s.StoneBonus = s.OreBonus = 0;
    PostMessage(game, kCountyAffairs, kThievesGone);
  }
}

void SeatIncomes(GameState& s) {
  // Each standing level adds its percent of the people, truncated: 1005 people under a castle give
  // 80 gold and 2 nobility.
  const auto share = [&s](int percent) { return Int(static_cast<double>(s.People) * percent / 100); };
  if (s.HasKeep) s.Gold = CLng(static_cast<double>(s.Gold) + share(2));
  if (s.HasBailey) s.Gold = CLng(static_cast<double>(s.Gold) + share(5));
  if (s.HasFort) {
    s.Gold = CLng(static_cast<double>(s.Gold) + share(6));
    s.Nobility = Wrap16(s.Nobility + 1);
  }
  // The stronghold's garrison is paid from the county's purse.
  if (s.HasStronghold) s.Gold = CLng(static_cast<double>(s.Gold) - share(10));
  if (s.HasCastle) {
    s.Gold = CLng(static_cast<double>(s.Gold) + share(8));
    s.Nobility = Wrap16(s.Nobility + 2);
  }
}

Byte& PlaceState(GameState& s, int place) {
  switch (place) {
    case 1: return s.Village1State;
    case 2: return s.Village2State;
    case 3: return s.Village3State;
    case 4: return s.Windmill1State;
    case 5: return s.Windmill2State;
    default: return s.Windmill3State;
  }
}

void PlunderVillage(GameState& s, int village) {
  if (village < 1 || village > 3) return;
  // The gold is a quarter of the owners' people: plundering the county's own village with 1000
  // people gives 250 gold and costs 250 people and 35 happiness.
  const Long owners = village == 1 ? s.People : village == 2 ? s.Rival1.People : s.Rival2.People;
  AddToStore(s.Gold, Fix(static_cast<double>(owners) * 25 / 100));
  // State 3 takes RecoverVillages three calls to clear: 3 to 2, 2 to 1, then rebuilt.
  PlaceState(s, village) = 3;
  if (village == 1) {
    AddToStore(s.People, -Fix(static_cast<double>(s.People) * 25 / 100));
    s.Happiness = Wrap16(s.Happiness - 35);
  } else {
    s.Diplo = Wrap16(s.Diplo - 5);
    s.Religion = Wrap16(s.Religion - 10);
  }
}

void BurnWindmill(GameState& s, int windmill) {
  if (windmill < 1 || windmill > 3) return;
  PlaceState(s, windmill + 3) = 3;
  s.Diplo = Wrap16(s.Diplo - 3);
  s.Religion = Wrap16(s.Religion - 8);
}

void RecoverVillages(GameState& s) {
  for (int place = 1; place <= 6; ++place) {
    Byte& state = PlaceState(s, place);
    const Byte ruined = place <= 3 ? 6 : 3;  // villages burn for up to six seasons, windmills three
    if (state < 1 || state > ruined) continue;
    if (state > 1) {
      --state;
      continue;
    }
    // Rebuilt: the county's own village and windmill are the player's again;
    // the others go back to their lords.
    state = place == 1 || place == 4 ? kNone : kDone;
  }
}

int UngarrisonArmy(GameState& s) {
  const int army = s.ArmyInCastle;
  // With no valid army in the castle nothing changes and 0 is returned; otherwise the army is
  // selected and stands on the muster waypoint.
  if (army < 1 || army > kArmies) return 0;
  s.ArmyInCastle = 0;
  s.SelectedArmy = Wrap8(army);
  s.ArmyState[static_cast<std::size_t>(army - 1)] = static_cast<Byte>(kMusterWaypoint);
  return army;
}

}  // namespace liege
