#include "war/waypoint_events.hpp"

#include <algorithm>

#include "core/msg_modes.hpp"
#include "war/agents.hpp"
#include "war/armies.hpp"

namespace liege {
namespace {

constexpr int kChestRelicsText = 119;  // 1:119..1:121, with modes 16..18
constexpr Byte kChestWaiting = 1;
constexpr Byte kChestFound = 2;
constexpr Byte kTaken = 200;           // a windmill or village the lord holds
constexpr Byte kVillageUntouched = 100;
constexpr Byte kNoSiege = kNone;
constexpr Byte kSiegeUnderWay = 50;    // the siege counter runs below this

// An encounter: the army stops, and the message box offers the battle.
bool OfferBattle(World& world, Byte mode, Byte enemy) {
  world.session.AttackingEnemyArmy = enemy;
  ShowMessageBox(world, mode, kBattleOfferedText);
  return false;
}

// Allies join the army: as many as it has room for, the first kind first. An
// army never grows beyond what one army may hold; the rest go home.
void JoinAllies(GameState& s, int army, int firstSlot, Long first, int secondSlot, Long second) {
  const auto a = static_cast<std::size_t>(army - 1);
  ArmySoldierCounts& soldiers = s.ArmySoldiers[a];
  for (auto [slot, count] : {std::pair{firstSlot, first}, std::pair{secondSlot, second}}) {
    const Long room = std::max<Long>(0, kLargestArmy - s.ArmySize[a]);
    const Long joining = std::min(count, room);
    soldiers.SetCount(slot, soldiers.Count(slot) + joining);
    s.ArmySize[a] = Wrap16(s.ArmySize[a] + joining);
  }
}

int Slot(int type) { return SoldierTypeOf(type).slot; }

// A chest holds relics, a banner or gold; the message box hands over the find.
void OpenChest(World& world, Integer& flag) {
  world.rng.ReseedFromClock();
  const Long draw = Int(world.rng.Next() * 200 + 50);
  const int find = draw < 100 ? 0 : draw < 150 ? 1 : 2;
  flag = kChestFound;
  ShowMessageBox(world, kMsgChestRelics + find, kChestRelicsText + find);
}

void ClaimSite(GameState& s, Site site) {
  s.SiteOwner[static_cast<std::size_t>(site)] = kOwnerPlayer;
  SiteClaimedByArmy(s, site);
}

}  // namespace

bool RunWaypointEvent(World& world, int army, int waypoint) {
  GameState& s = world.state;
  Rng& rng = world.rng;
  switch (waypoint) {
    case kRevoltWaypoint:
      if (s.Revolt) return OfferBattle(world, kMsgOfferedBattle, kCountyRebels);
      break;
    case kAlliesWaypoint1:
      if (s.MissionTarget1Open) {
        const Long archers = Int(rng.Next() * 300 + 50);
        const Long swordsmen = Int(rng.Next() * 100 + 50);
        JoinAllies(s, army, Slot(kArcher), archers, Slot(kSwordsman), swordsmen);
        s.MissionTarget1Open = false;
      }
      break;
    case kAlliesWaypoint2:
      if (s.MissionTarget2Open) {
        const Long cavalry = Int(rng.Next() * 200 + 50);
        const Long paladins = Int(rng.Next() * 100 + 30);
        JoinAllies(s, army, Slot(kCavalry), cavalry, Slot(kPaladin), paladins);
        s.MissionTarget2Open = false;
      }
      break;
    case kChestWaypoint1:
      if (s.Chest1Flag == kChestWaiting) OpenChest(world, s.Chest1Flag);
      break;
    case kChestWaypoint2:
      if (s.Chest2Flag == kChestWaiting) OpenChest(world, s.Chest2Flag);
      break;
    case kHillBattlefieldWaypoint:
      if (s.SiteOwner[kHBattlefield] != kOwnerPlayer) ClaimSite(s, kHBattlefield);
      break;
    case kGreatChapelWaypoint:
      if (s.SiteOwner[kGChapel] != kOwnerPlayer) ClaimSite(s, kGChapel);
      break;
    case kCrossWaypoint:
      if (s.SiteOwner[kCross] != kOwnerPlayer) ClaimSite(s, kCross);
      break;
    case kOutlawWaypoint:
      if (s.Outlaw1Present) return OfferBattle(world, kMsgOfferedBattle, kOutlawBand1);
      break;
    case kOutpostWaypoint: s.OutpostOwner = kPlayerHoldsOutpost; break;
    case kWindmill2Waypoint: s.Windmill2State = kTaken; break;
    case kVillage2Waypoint:
      if (s.Rival1Revolt) return OfferBattle(world, kMsgOfferedBattle, kRival1Rebels);
      if (s.Village2State == kVillageUntouched) {
        AddToStore(s.Gold, 150);
        AddToStore(s.Wood, 230);
        AddToStore(s.Stone, 100);
        AddToStore(s.Ore, 300);
        s.Village2State = kTaken;
      }
      break;
    case kRival1GateWaypoint:
      if (s.Rival1Siege != kNoSiege || !s.Rival1.Alive) break;
      if (!s.Rival1.ArmyAOn) {
        // His last army is gone: the lord yields at his gate.
        s.Rival1.Alive = false;
        world.events().Open(ScreenId::Objectives);
        break;
      }
      // His army still stands: the gate opens only to a siege.
      ShowMessageBox(world, kMsgSiegeSeat1, kBattleOfferedText);
      return s.Rival1Siege < kSiegeUnderWay;
    default: break;
  }
  return true;
}

WalkRefusal MarchArmy(World& world, int army, int target, bool& walked) {
  walked = false;
  if (const WalkRefusal refusal = CheckWalk(world.state, army, target); refusal != WalkRefusal::None) return refusal;
  world.state.SelectedArmy = Wrap8(army);
  if (!RunWaypointEvent(world, army, target)) return WalkRefusal::None;
  // The event may have changed the army (allies joined) but never its road.
  const WalkRefusal refusal = WalkArmy(world, army, target);
  walked = refusal == WalkRefusal::None;
  return refusal;
}

}  // namespace liege
