/*
 * Combines, disbands and splits the lord's armies in place in the GameState army arrays, where an
 * army n lives at index n-1 of each array. A split borrows the session's raising set as its set of
 * moved soldiers: OpenSplit empties it, ChooseSplitKind and the move calls fill it, and SplitArmy
 * or CancelSplit empties it again. Each change to the map raises MapChanged.
 */
#include "war/army_camp.hpp"

#include <algorithm>

#include "war/armies.hpp"

namespace liege {
namespace {

// After a split the old army keeps one move, the new army gets kNewArmyMoves, and a combined army
// gets none.
constexpr Byte kSplitSourceMoves = 1;  // the step the old army walks off with
constexpr Byte kJoinedArmyMoves = 0;

std::size_t Index(int army) { return static_cast<std::size_t>(army - 1); }

// Frees army n's slot: nobody in it, standing nowhere.
void RemoveArmy(GameState& s, int army) {
  // Clears every per-army field a slot test reads, so HasArmy and CreateArmy's size test both see
  // the slot as free.
  const std::size_t a = Index(army);
  s.ArmyExists[a] = false;
  s.ArmySize[a] = 0;
  s.ArmySoldiers[a] = {};
  s.ArmyState[a] = 0;
}

// An empty set of moved soldiers with no kind chosen.
void ClearMoved(ArmyRaising& moved) {
  moved.Soldiers = {};
  moved.Total = 0;
  moved.SelectedSoldierType = 0;
}

}  // namespace

bool StandTogether(const GameState& s, int a, int b) {
  // Two armies stand together when both exist and have the same waypoint in ArmyState.
  return a != b && HasArmy(s, a) && HasArmy(s, b) && s.ArmyState[Index(a)] == s.ArmyState[Index(b)];
}

bool AnyArmiesTogether(const GameState& s) {
  for (const auto& [a, b] : kCombinePairs)
    if (StandTogether(s, a, b)) return true;
  return false;
}

CampRefusal CombineArmies(World& world, int a, int b) {
  GameState& s = world.state;
  if (a == b || !HasArmy(s, a) || !HasArmy(s, b)) return CampRefusal::NoSuchArmy;
  if (!StandTogether(s, a, b)) return CampRefusal::NotTogether;
  // The lower-numbered army always stays, and the higher one is folded into it and removed.
  const int kept = std::min(a, b);
  const int joining = std::max(a, b);
  // The sum is taken in Long so it is checked before any 16-bit wrap: 2500 and 1500 make 4000 and
  // may join, but 4001 may not.
  const Long size = Long{s.ArmySize[Index(kept)]} + s.ArmySize[Index(joining)];
  // 4000 together may join; one more may not.
  if (size > kLargestArmy) return CampRefusal::ArmyFull;
  ArmySoldierCounts& into = s.ArmySoldiers[Index(kept)];
  const ArmySoldierCounts& from = s.ArmySoldiers[Index(joining)];
  for (int slot = 0; slot < kSoldierTypes; ++slot) into.SetCount(slot, into.Count(slot) + from.Count(slot));
  s.ArmySize[Index(kept)] = Wrap16(size);
  s.ArmyMoves[Index(kept)] = kJoinedArmyMoves;
  RemoveArmy(s, joining);
  world.events().MapChanged();
  return CampRefusal::None;
}

CampRefusal DisbandArmy(World& world, int army) {
  GameState& s = world.state;
  if (!HasArmy(s, army)) return CampRefusal::NoSuchArmy;
  // The castle stops naming the army before its slot is freed.
  if (s.ArmyInCastle == army) s.ArmyInCastle = 0;
  const ArmySoldierCounts& soldiers = s.ArmySoldiers[Index(army)];
  // Every soldier's kit goes back to the armoury, type by type, through each type's slot.
  for (int type = kMonk; type <= kWarlord; ++type)
    AddSoldiersKit(s, type, soldiers.Count(SoldierTypeOf(type).slot));
  // The warlords and the longbowmen do not come home to the villages.
  const Long home = Long{s.ArmySize[Index(army)]} - soldiers.Count(SoldierTypeOf(kWarlord).slot) -
                    soldiers.Count(SoldierTypeOf(kLongbowman).slot);
  // An army of 500 with 1 warlord and 20 longbowmen gives 479 back to People and to FreePeople.
  AddToStore(s.People, home);
  AddToStore(s.FreePeople, home);
  RemoveArmy(s, army);
  world.events().MapChanged();
  return CampRefusal::None;
}

CampRefusal MaySplit(const GameState& s, int army) {
  // The checks run in this order: the army exists, a slot is free, then the army has a move left.
  if (!HasArmy(s, army)) return CampRefusal::NoSuchArmy;
  if (FirstFreeArmy(s) == 0) return CampRefusal::NoFreeArmy;
  if (s.ArmyMoves[Index(army)] == 0) return CampRefusal::NoStepsLeft;
  return CampRefusal::None;
}

void OpenSplit(World& world) { ClearMoved(world.session.Raising); }

void ChooseSplitKind(World& world, int type) {
  if (IsSoldierType(type)) world.session.Raising.SelectedSoldierType = static_cast<Byte>(type);
}

Long SoldiersMoved(const World& world, int type) {
  if (!IsSoldierType(type)) return 0;
  return world.session.Raising.Soldiers.Count(SoldierTypeOf(type).slot);
}

bool MoveToNewArmy(World& world, int army) {
  ArmyRaising& moved = world.session.Raising;
  const int type = moved.SelectedSoldierType;
  if (!HasArmy(world.state, army) || !IsSoldierType(type)) return false;
  const int slot = SoldierTypeOf(type).slot;
  // No more of a slot can be moved than the army holds in it.
  if (moved.Soldiers.Count(slot) >= world.state.ArmySoldiers[Index(army)].Count(slot)) return false;
  moved.Soldiers.SetCount(slot, moved.Soldiers.Count(slot) + 1);
  moved.Total = Wrap16(moved.Total + 1);
  return true;
}

bool MoveBackToArmy(World& world) {
  ArmyRaising& moved = world.session.Raising;
  const int type = moved.SelectedSoldierType;
  if (!IsSoldierType(type)) return false;
  const int slot = SoldierTypeOf(type).slot;
  if (moved.Soldiers.Count(slot) <= 0) return false;
  moved.Soldiers.SetCount(slot, moved.Soldiers.Count(slot) - 1);
  moved.Total = Wrap16(moved.Total - 1);
  return true;
}

CampRefusal SplitArmy(World& world, int army) {
  GameState& s = world.state;
  ArmyRaising& moved = world.session.Raising;
  if (!HasArmy(s, army)) return CampRefusal::NoSuchArmy;
  const int fresh = FirstFreeArmy(s);
  if (fresh == 0) return CampRefusal::NoFreeArmy;
  const std::size_t from = Index(army);
  const std::size_t to = Index(fresh);
  // Both parts must keep at least kSmallestArmy: from an army of 250, only 100 to 150 soldiers may
  // move.
  if (moved.Total < kSmallestArmy || s.ArmySize[from] - moved.Total < kSmallestArmy)
    return CampRefusal::TooFewSoldiers;
  s.ArmySoldiers[to] = moved.Soldiers;
  s.ArmySize[to] = moved.Total;
  s.ArmyExists[to] = true;
  // The new army stands on the same waypoint and faces the same way as the army it came from.
  s.ArmyState[to] = s.ArmyState[from];
  s.ArmyFacing[to] = s.ArmyFacing[from];
  s.ArmyMoves[to] = kNewArmyMoves;
  ArmySoldierCounts& left = s.ArmySoldiers[from];
  // Slot counts and the total are reduced by exactly what was moved, so the two armies together
  // hold the soldiers of the old one.
  for (int slot = 0; slot < kSoldierTypes; ++slot) left.SetCount(slot, left.Count(slot) - moved.Soldiers.Count(slot));
  s.ArmySize[from] = Wrap16(s.ArmySize[from] - moved.Total);
  s.ArmyMoves[from] = kSplitSourceMoves;
  ClearMoved(moved);
  world.events().MapChanged();
  return CampRefusal::None;
}

void CancelSplit(World& world) { ClearMoved(world.session.Raising); }

}  // namespace liege
