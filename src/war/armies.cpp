/*
 * Raises armies from the armoury. A fixed table gives each of the fourteen soldier types its
 * weapon, armour, condition, limit per army and slot in the army record, and each kit item maps to
 * one store in GameState. OpenRaising snapshots every store, and ChooseSoldierType picks the type
 * that later calls work on. AddSoldier and RemoveSoldier move one soldier's kit out of or back
 * into the stores at once, so CancelRaising only has to restore the snapshot and CreateArmy takes
 * only people. The raising set lives in the session, so OpenRaising comes before the other raising
 * calls.
 */
#include "war/armies.hpp"

#include <algorithm>
#include <array>

namespace liege {
namespace {

using C = SoldierCondition;

// Types 1..14: the weapon, then shield, chain mail and plate, the condition,
// the limit in one army and the slot of the army record. The record keeps the
// longbowmen, warlords and engineers in slots 11..13, so the slots are not the
// type order.
const std::array<SoldierTypeInfo, kSoldierTypes> kTypes{{
    {Kit::Cross, false, false, false, C::Piety, 5, 0},
    {Kit::Bow, false, false, false, C::None, 0, 1},
    {Kit::Club, false, false, false, C::None, 0, 2},
    {Kit::Sword, true, false, true, C::None, 0, 3},
    {Kit::Helebard, false, true, false, C::None, 0, 4},
    {Kit::TwoHand, false, true, false, C::None, 0, 5},
    {Kit::Sword, false, true, false, C::Stables, 0, 6},
    {Kit::Mace, true, false, true, C::Stables, 0, 7},
    {Kit::Pike, true, false, true, C::Stables, 0, 8},
    {Kit::TwoHand, false, false, true, C::Faith, 0, 9},
    {Kit::Sword, false, false, true, C::Faith, 0, 10},
    {Kit::EngineerAllowance, false, false, false, C::None, 24, 13},
    {Kit::LongBow, false, false, false, C::None, 0, 11},
    {Kit::WarlordAllowance, false, false, false, C::None, 1, 12},
}};

// The religion a monk asks of the county, by difficulty 1..3.
constexpr std::array<Integer, 3> kMonkPiety{55, 70, 90};
// Templars and paladins follow a county of some faith.
constexpr Integer kKnightlyFaith = 50;

// Adds to a kit's store, each with its own width.
void AddKit(GameState& s, Kit kit, Long change) {
  // A negative change takes items out; the 16-bit stores wrap with Wrap16, while the warlord
  // allowance is a byte and wraps with Wrap8.
  auto add = [change](Integer& store) { store = Wrap16(store + change); };
  switch (kit) {
    case Kit::Cross: add(s.Crosses); break;
    case Kit::Bow: add(s.Bows); break;
    case Kit::LongBow: add(s.LongBows); break;
    case Kit::Club: add(s.Clubs); break;
    case Kit::Sword: add(s.Swords); break;
    case Kit::Helebard: add(s.Helebards); break;
    case Kit::TwoHand: add(s.TwoHands); break;
    case Kit::Mace: add(s.Maces); break;
    case Kit::Pike: add(s.Pikes); break;
    case Kit::ChainMail: add(s.ChainMails); break;
    case Kit::Plate: add(s.Plates); break;
    case Kit::Shield: add(s.Shields); break;
    case Kit::EngineerAllowance: add(s.EngineersAvailable); break;
    case Kit::WarlordAllowance: s.WarlordsAvailable = Wrap8(s.WarlordsAvailable + change); break;
  }
}

// Every item a soldier of the type carries.
template <class Visit>
void ForEachKit(const SoldierTypeInfo& info, Visit visit) {
  // The weapon is always visited, then each armour flag that is set. Type 4 (Sword, shield, plate)
  // visits Sword, Shield and Plate.
  visit(info.weapon);
  if (info.shield) visit(Kit::Shield);
  if (info.chainMail) visit(Kit::ChainMail);
  if (info.plate) visit(Kit::Plate);
}

// An empty raising set with nothing chosen ("ResetTEMP").
void ResetRaisingSet(ArmyRaising& raising) {
  // The chosen type, the place and the kept stores are left as they are; callers clear those
  // themselves where needed.
  raising.Soldiers = {};
  raising.Total = 0;
}

}  // namespace

// Armies are numbered 1..3 and stored at index 0..2; a number out of range gives false instead of
// indexing past the arrays.
bool HasArmy(const GameState& s, int army) {
  return army >= 1 && army <= kArmies && s.ArmyExists[static_cast<std::size_t>(army - 1)];
}

Long KitStock(const GameState& s, Kit kit) {
  switch (kit) {
    case Kit::Cross: return s.Crosses;
    case Kit::Bow: return s.Bows;
    case Kit::LongBow: return s.LongBows;
    case Kit::Club: return s.Clubs;
    case Kit::Sword: return s.Swords;
    case Kit::Helebard: return s.Helebards;
    case Kit::TwoHand: return s.TwoHands;
    case Kit::Mace: return s.Maces;
    case Kit::Pike: return s.Pikes;
    case Kit::ChainMail: return s.ChainMails;
    case Kit::Plate: return s.Plates;
    case Kit::Shield: return s.Shields;
    case Kit::EngineerAllowance: return s.EngineersAvailable;
    case Kit::WarlordAllowance: return s.WarlordsAvailable;
  }
  // Reached only for a value outside the enum.
  return 0;
}

bool IsSoldierType(int type) { return type >= kMonk && type <= kWarlord; }

// Each item of the type's kit changes by `soldiers`: 10 swordsmen add 10 swords, 10 shields and 10
// plates.
void AddSoldiersKit(GameState& s, int type, Long soldiers) {
  if (!IsSoldierType(type)) return;
  ForEachKit(SoldierTypeOf(type), [&](Kit kit) { AddKit(s, kit, soldiers); });
}

// at() throws std::out_of_range for a type outside 1..14, which is why callers check IsSoldierType
// first.
const SoldierTypeInfo& SoldierTypeOf(int type) { return kTypes.at(static_cast<std::size_t>(type - 1)); }

RaiseRefusal MayRaiseArmies(const World& world) {
  // Without the building rules the barracks are not needed.
  if (world.session.RulesActive && !world.state.HasBarracks) return RaiseRefusal::BuildingMissing;
  return RaiseRefusal::None;
}

int FirstFreeArmy(const GameState& s) {
  for (int army = 1; army <= kArmies; ++army)
    if (!HasArmy(s, army)) return army;
  return 0;
}

// The snapshot is indexed by the Kit enum's integer order, so KeptStores[k] belongs to
// static_cast<Kit>(k); CancelRaising reads it back the same way.
void OpenRaising(World& world, RaisingPlace place) {
  ArmyRaising& raising = world.session.Raising;
  ResetRaisingSet(raising);
  raising.SelectedSoldierType = 0;
  raising.Place = static_cast<Byte>(place);
  for (int k = 0; k < kRaisingKits; ++k)
    raising.KeptStores[static_cast<std::size_t>(k)] = KitStock(world.state, static_cast<Kit>(k));
}

RaiseRefusal ChooseSoldierType(World& world, int type) {
  if (!IsSoldierType(type)) return RaiseRefusal::Unheeded;
  const GameState& s = world.state;
  const bool rules = world.session.RulesActive;
  // A refused type leaves the previous choice in place. Soldiers already in the set stay whatever
  // type is chosen.
  switch (SoldierTypeOf(type).condition) {
    case C::Piety: {
      // Difficulty is clamped before indexing; at difficulty 2 a monk needs religion 70, and only
      // while the rules apply.
      const int difficulty = std::clamp<int>(world.session.Difficulty, 1, 3);
      if (rules && s.Religion < kMonkPiety[static_cast<std::size_t>(difficulty - 1)]) return RaiseRefusal::Unheeded;
      break;
    }
    case C::Stables:
      if (rules && !s.HasStables) return RaiseRefusal::BuildingMissing;
      break;
    case C::Faith:
      // Unlike piety and stables, faith is checked whether or not the building rules apply.
      if (s.Religion < kKnightlyFaith) return RaiseRefusal::Unheeded;
      break;
    case C::None: break;
  }
  world.session.Raising.SelectedSoldierType = static_cast<Byte>(type);
  return RaiseRefusal::None;
}

Long SoldiersChosen(const World& world, int type) {
  if (!IsSoldierType(type)) return 0;
  // The set is read by slot, not by type: the longbowman, type 13, is counted in slot 11.
  return world.session.Raising.Soldiers.Count(SoldierTypeOf(type).slot);
}

RaiseRefusal AddSoldier(World& world) {
  GameState& s = world.state;
  ArmyRaising& raising = world.session.Raising;
  // Every soldier is one of the county's free people.
  if (raising.Total >= s.FreePeople) return RaiseRefusal::ShortOfPeople;
  // Checked in this order, so a county with fewer free people than the largest army hears of
  // people before it hears of a full army.
  if (raising.Total >= kLargestArmy) return RaiseRefusal::ArmyFull;
  const int type = raising.SelectedSoldierType;
  if (!IsSoldierType(type)) return RaiseRefusal::Unheeded;
  const SoldierTypeInfo& info = SoldierTypeOf(type);
  bool equipped = true;
  // Every item must have at least one in store. The type's limit (5 monks, 24 engineers, 1
  // warlord) counts only soldiers in this raising set.
  ForEachKit(info, [&](Kit kit) { equipped = equipped && KitStock(s, kit) >= 1; });
  if (!equipped || (info.limit > 0 && raising.Soldiers.Count(info.slot) >= info.limit))
    return RaiseRefusal::ShortOfKit;
  // The kit leaves the stores now, so the next AddSoldier sees what is left.
  ForEachKit(info, [&](Kit kit) { AddKit(s, kit, -1); });
  raising.Soldiers.SetCount(info.slot, raising.Soldiers.Count(info.slot) + 1);
  raising.Total = Wrap16(raising.Total + 1);
  return RaiseRefusal::None;
}

bool RemoveSoldier(World& world) {
  ArmyRaising& raising = world.session.Raising;
  const int type = raising.SelectedSoldierType;
  if (!IsSoldierType(type)) return false;
  const SoldierTypeInfo& info = SoldierTypeOf(type);
  if (raising.Soldiers.Count(info.slot) <= 0) return false;
  // The kit goes back whole; nothing limits the stores to what they held when the screen opened.
  ForEachKit(info, [&](Kit kit) { AddKit(world.state, kit, 1); });
  raising.Soldiers.SetCount(info.slot, raising.Soldiers.Count(info.slot) - 1);
  raising.Total = Wrap16(raising.Total - 1);
  return true;
}

RaiseRefusal CreateArmy(World& world) {
  GameState& s = world.state;
  ArmyRaising& raising = world.session.Raising;
  if (raising.Total < kSmallestArmy) return RaiseRefusal::TooFewSoldiers;
  // The slot an army left behind has no soldiers.
  int army = 0;
  // The slot is chosen by an army size of 0, not by ArmyExists.
  for (int n = 1; n <= kArmies && army == 0; ++n)
    if (s.ArmySize[static_cast<std::size_t>(n - 1)] == 0) army = n;
  if (army == 0) return RaiseRefusal::NoFreeArmy;
  const auto a = static_cast<std::size_t>(army - 1);
  s.ArmySize[a] = raising.Total;
  s.ArmyExists[a] = true;
  s.ArmySoldiers[a] = raising.Soldiers;
  // People leave both the population and the free people; the kit was already taken as each
  // soldier was added.
  AddToStore(s.People, -raising.Total);
  AddToStore(s.FreePeople, -raising.Total);
  const bool outpost = raising.Place == static_cast<Byte>(RaisingPlace::Outpost);
  // The new army starts at the outpost waypoint or at the muster waypoint, with two moves.
  s.ArmyState[a] = outpost ? kOutpostWaypoint : static_cast<Byte>(kMusterWaypoint);
  s.ArmyMoves[a] = kNewArmyMoves;
  raising.SelectedSoldierType = 0;
  ResetRaisingSet(raising);
  world.events().MapChanged();
  return RaiseRefusal::None;
}

void CancelRaising(World& world) {
  ArmyRaising& raising = world.session.Raising;
  for (int k = 0; k < kRaisingKits; ++k) {
    const auto kit = static_cast<Kit>(k);
    // Each store gets the difference to its snapshot: 50 swords kept and 40 now adds 10. This also
    // undoes any other change to the stores made after the screen opened.
    AddKit(world.state, kit, raising.KeptStores[static_cast<std::size_t>(k)] - KitStock(world.state, kit));
  }
  ResetRaisingSet(raising);
}

Byte ArmyPickedForBattle(const GameState& s, int entry) {
  const int army = entry + 1;
  if (entry < 0 || entry >= kArmies || !HasArmy(s, army)) return 0;
  // A storm counts as pending while either rival's assault timer is below kNone; then an army away
  // from the muster waypoint gives 0.
  const bool stormPending = s.Rival1AssaultTimer < kNone || s.Rival2AssaultTimer < kNone;
  if (stormPending && s.ArmyState[static_cast<std::size_t>(entry)] != kMusterWaypoint) return 0;
  return static_cast<Byte>(army);
}

}  // namespace liege
