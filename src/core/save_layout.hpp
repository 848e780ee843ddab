// The layout of the 792-byte save record, written once.
//
// VisitSaveRecord walks every persistent field of the game state in record
// order, with its game name. The record packer and unpacker, the console's
// `state` answer and the offset tests all walk this one list, so a field can
// never be saved in one place and forgotten in another.
//
// A visitor provides:
//   Field(name, value, i = -1, j = -1)  for Byte, Integer, Long, Single and bool
//                                        (bool is a 16-bit Boolean on disk);
//                                        i and j index per-army and table fields
//   Low16(name, longValue)              a Long of which the record keeps 16 bits
//   Reserved()                          the spare byte, written as 0
//   Group(name, fn)                     the fields fn visits belong to `name`
//
// kSavedRanges below gives, next to the layout, the values a real county can
// hold in each saved field; the unpacker refuses a record with any other.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/game_state.hpp"
#include "core/waypoints.hpp"

namespace liege {

// For the visitors that name a field by its path: the fields of a group are
// "Group.Field" ("Rival1.Gold"), and groups nest.
class FieldPath {
 public:
  template <class F>
  void Group(const char* name, F&& fields) {
    const std::string outer = prefix_;
    prefix_ = outer + name + ".";
    fields();
    prefix_ = outer;
  }

 protected:
  std::string prefix_;
};

constexpr std::size_t kSaveRecordSize = 792;
constexpr std::size_t kBattleHandOffOffset = 767;  // from here to the end: written, never read back

// The most a store (gold, materials, food, people) holds in a saved county. The
// richest county the rules can build in hundreds of seasons stays far below;
// kept far below the limit of a Long, so that no season's income, reward or
// plunder added to a loaded store can reach it.
constexpr Long kStoreLimit = 1'000'000'000;
constexpr Long kIntegerMost = 32767;

// The values a saved field can hold in a real county: lowest..highest, and
// besides them 200 (none, idle), 100 (done, standing) or a waypoint of the road
// network where a field says so. `field` is the game name; a field inside a
// group is named "Group.Name" (the per-army and per-entry fields share one
// range). A field not in the table may hold any value of its type: what the
// rules do with it cannot leave its type (flags, Integers that wrap, Bytes the
// rules only compare), or the rules that give it its meaning (the rival lords,
// the armies on the map, the tutorial) are the ones to bound it.
struct SavedRange {
  std::string_view field;
  double lowest, highest;  // a double holds every Byte, Integer, Long and Single exactly
  bool orNone = false;
  bool orDone = false;
  bool orWaypoint = false;

  bool Holds(double value) const {
    return (value >= lowest && value <= highest) || (orNone && value == kNone) || (orDone && value == kDone) ||
           (orWaypoint && value == static_cast<int>(value) && IsWaypoint(static_cast<int>(value)));
  }
};

namespace detail {
constexpr SavedRange Span(std::string_view field, double lowest, double highest) { return {field, lowest, highest}; }
// A countdown or a state that rests at 200 when nothing runs.
constexpr SavedRange SpanOrNone(std::string_view field, double lowest, double highest) {
  return {field, lowest, highest, true};
}
constexpr SavedRange Store(std::string_view field) { return {field, 0, kStoreLimit}; }
constexpr SavedRange Count(std::string_view field) { return {field, 0, kIntegerMost}; }
}  // namespace detail

inline constexpr auto kSavedRanges = [] {
  using detail::Count, detail::Span, detail::SpanOrNone, detail::Store;
  constexpr double kPerCutterSlot[] = {260, 300, 185};  // people bound per wood, stone, ore slot
  return std::array{
      // Level and turn. The player's sieges run below 50 seasons.
      Span("Turn", 1, 200), Span("Season", 1, 4),
      SpanOrNone("Rival1Siege", 0, 49), SpanOrNone("Rival2Siege", 0, 49),
      // The stores: never below nothing (the main screen and the end of turn
      // raise them to 0), never near the limit of a Long.
      Store("Gold"), Store("Wood"), Store("Stone"), Store("Ore"), Store("Crops"), Store("Meat"), Store("People"),
      Store("PrevGold"), Store("PrevWood"), Store("PrevStone"), Store("PrevOre"), Store("PrevCrops"),
      Store("PrevMeat"), Store("PrevPeople"),
      // The free people are the people less the workers: a season of deaths
      // can leave them below nothing until the next count.
      Span("FreePeople", -kStoreLimit, kStoreLimit),
      // Clamped by the main screen and at the end of every season.
      Span("Happiness", 0, 100), Span("Health", 0, 100), Span("PrevHappiness", 0, 100),
      Span("PrevHealth", 0, 100), Span("TaxRate", 0, 100),
      // Countdowns of research, guards, scouts and assassins: 200 when idle.
      Span("ScienceTurnsLeft", 0, 200), Span("GuardTurnsLeft", 0, 200), Span("ScoutTurnsLeft", 0, 200),
      Span("AssassinTurnsLeft", 0, 200),
      // Ten fields: a crop field binds 100 workers, a herd 45.
      Span("CropWorkers", 0, kFields * 100), Span("CattleWorkers", 0, kFields * 45),
      // Morale is clamped to -100..100 each season; a banner found or a gift
      // refused moves it by 25 at most between seasons.
      Span("Moral", -200, 200),
      Span("TournamentBet", 0, 32700),
      // The thieves' guild's shares: 100..199 while it stays, 0 once it is gone.
      Span("GoldBonus", 0, 199), Span("WoodBonus", 0, 199), Span("StoneBonus", 0, 199), Span("OreBonus", 0, 199),
      Span("ArmyInCastle", 0, kArmies), Span("LeasedFields", 0, kFields),
      // An army stands on a waypoint; an army that does not exist on 0.
      SavedRange{"ArmyState", 0, 0, false, false, true},
      // The army chosen on the map, 1..3; 4 is the village's own garrison when
      // it defends the village in a battle.
      Span("ArmyFacing", 1, 8), Span("SelectedArmy", 0, kArmies + 1),
      // The cutters: five slots, each taken (1) or free (0), each binding a crew.
      Span("WoodWorkers", 0, kCutterSlots * kPerCutterSlot[0]), Span("WoodCutters", 0, kCutterSlots),
      Span("WoodSlot", 0, 1), Span("StoneWorkers", 0, kCutterSlots * kPerCutterSlot[1]),
      Span("StoneCutters", 0, kCutterSlots), Span("StoneSlot", 0, 1),
      Span("OreWorkers", 0, kCutterSlots * kPerCutterSlot[2]), Span("OreCutters", 0, kCutterSlots),
      Span("OreSlot", 0, 1),
      // The blacksmith's order names one of his eleven items, or none.
      Span("ProducingItem", 0, 11),
      // The armoury: what is in store is never less than nothing.
      Count("Bows"), Count("LongBows"), Count("EngineersAvailable"), Count("Clubs"), Count("Swords"),
      Count("Helebards"), Count("TwoHands"), Count("Maces"), Count("Pikes"), Count("Crosses"),
      Count("ChainMails"), Count("Plates"), Count("Shields"),
      // The armies: no army holds more than 4000 soldiers; 1..3 moves a season.
      Span("ArmySize", 0, kLargestArmy), Span("ArmyMoves", 0, 3), Span("ArmySoldiers.Foot", 0, kLargestArmy),
      Span("ArmySoldiers.Engineers", 0, kLargestArmy),
      // Scouts go to one of three sites; assassins kill (1) or discredit (2)
      // one of the two rivals.
      Span("ScoutTarget", 0, 3), Span("AssassinMission", 0, 2), Span("AssassinTarget", 0, 2),
      // The builders: 200 while idle, else the seasons left of the longest
      // building (the castle's 16); the building is one of ten.
      SpanOrNone("BuildSeasonsLeft", 0, 16), Span("BuildingInProgress", 0, kBuildings),
      // Map sites: nobody, the player or one of the rivals.
      Span("SiteOwner", kOwnerNobody, kOwnerRival2),
      Span("Chest1Flag", 1, 2), Span("Chest2Flag", 1, 2),
      // Villages and windmills: standing (100), the player's (200), or burnt
      // and rebuilt over up to six seasons.
      SavedRange{"Village1State", 0, 6, true, true}, SavedRange{"Village2State", 0, 6, true, true},
      SavedRange{"Village3State", 0, 6, true, true}, SavedRange{"Windmill1State", 0, 6, true, true},
      SavedRange{"Windmill2State", 0, 6, true, true}, SavedRange{"Windmill3State", 0, 6, true, true},
      SavedRange{"OutpostOwner", kDone, kDone, true},
      Span("Outlaw1Present", 0, 1), Span("Outlaw2Present", 0, 1), Span("Outlaw3Present", 0, 1),
      // Empty, crops, cattle, ruined, leased.
      Span("FieldState", 0, 4),
      // The ratings are clamped to 0..100 each season; chests, answers and
      // plunder move them by some tens between seasons.
      Span("Leadership", -100, 200), Span("Nobility", -100, 200), Span("Diplo", -100, 200),
      Span("Religion", -100, 200),
      // Trade: shares in percent of one of the three goods (0 none).
      Span("SellShare", 0, 100), Span("BuyShare", 0, 100), Span("SellGood", 0, 3), Span("BuyGood", 0, 3),
      Store("TradePrice1"), Store("TradePrice2"), Store("TradePrice3"),
      // The rivals' treasuries run into debt when their levies and armies
      // cost more than they hold, and their people are counted into bounds
      // only at the end of their turn, which the lord's death cuts short.
      // Their armies and the outlaws' bands are counts.
      Span("Rival1.Gold", -kStoreLimit, kStoreLimit), Span("Rival1.People", -kStoreLimit, kStoreLimit),
      Span("Rival2.Gold", -kStoreLimit, kStoreLimit), Span("Rival2.People", -kStoreLimit, kStoreLimit),
      Count("Rival1.ArmyA.Soldiers"), Count("Rival1.ArmyB.Soldiers"), Count("Rival1.ArmyC.Soldiers"),
      Count("Rival2.ArmyA.Soldiers"), Count("Rival2.ArmyB.Soldiers"), Count("OutlawArmies.Soldiers"),
      // A revolt's strength is what it plunders each season: never less than nothing.
      Count("RevoltStrength1"), Count("RevoltStrength2"), Count("Rival1RevoltStrength"),
      Count("Rival2RevoltStrength"),
  };
}();

// The range of a field by its game name ("Gold", "Rival1.ArmyA.Soldiers"), or
// nullptr for a field that may hold any value of its type.
constexpr const SavedRange* SavedRangeOf(std::string_view field) {
  for (const SavedRange& range : kSavedRanges)
    if (range.field == field) return &range;
  return nullptr;
}

namespace detail {

template <class V, class E>
void VisitEnemyArmy(V& v, const char* name, E& army) {
  v.Group(name, [&] {
    v.Field("Kind", army.Kind);
    for (int k = 0; k < 11; ++k) v.Field("Soldiers", army.Soldiers[static_cast<std::size_t>(k)], k);
    v.Field("Warlords", army.Warlords);
    v.Field("Strength", army.Strength);
  });
}

// Rival 2's record has no army C: no flag, no state, no army.
template <class V, class L>
void VisitLord(V& v, const char* name, L& lord, bool hasArmyC) {
  v.Group(name, [&] {
    v.Field("Alive", lord.Alive);
    v.Field("Gold", lord.Gold);
    v.Field("Tax", lord.Tax);
    v.Field("Moral", lord.Moral);
    v.Field("Happiness", lord.Happiness);
    v.Field("People", lord.People);
    v.Field("Leadership", lord.Leadership);
    v.Field("Nobility", lord.Nobility);
    v.Field("Diplo", lord.Diplo);
    v.Field("Religion", lord.Religion);
    v.Field("Assassins", lord.Assassins);
    v.Field("CastleStage", lord.CastleStage);
    v.Field("BuildTimer", lord.BuildTimer);
    for (int k = 0; k < 5; ++k) v.Field("Seat", lord.Seat[static_cast<std::size_t>(k)], k);
    v.Field("ArmyAOn", lord.ArmyAOn);
    v.Field("ArmyBOn", lord.ArmyBOn);
    if (hasArmyC) v.Field("ArmyCOn", lord.ArmyCOn);
    v.Field("ArmyAState", lord.ArmyAState);
    v.Field("ArmyBState", lord.ArmyBState);
    if (hasArmyC) v.Field("ArmyCState", lord.ArmyCState);
    VisitEnemyArmy(v, "ArmyA", lord.ArmyA);
    VisitEnemyArmy(v, "ArmyB", lord.ArmyB);
    if (hasArmyC) VisitEnemyArmy(v, "ArmyC", lord.ArmyC);
  });
}

}  // namespace detail

// S is GameState or const GameState.
template <class V, class S>
void VisitSaveRecord(V& v, S& s) {
  auto each = [&v](const char* name, auto& array) {
    for (std::size_t k = 0; k < array.size(); ++k) v.Field(name, array[k], static_cast<int>(k));
  };

  v.Field("Level", s.Level);
  v.Field("LordAlive", s.LordAlive);
  v.Field("Turn", s.Turn);
  v.Field("Rival1SiegeTurn", s.Rival1SiegeTurn);
  v.Field("Rival2SiegeTurn", s.Rival2SiegeTurn);
  v.Field("Season", s.Season);
  v.Field("Rival1AttackTimer", s.Rival1AttackTimer);
  v.Field("Rival2AttackTimer", s.Rival2AttackTimer);
  v.Field("Rival1Siege", s.Rival1Siege);
  v.Field("Rival1AssaultTimer", s.Rival1AssaultTimer);
  v.Field("Rival2AssaultTimer", s.Rival2AssaultTimer);
  v.Field("Rival2Siege", s.Rival2Siege);
  // offset 13
  v.Field("Gold", s.Gold);
  v.Field("Wood", s.Wood);
  v.Field("Stone", s.Stone);
  v.Field("Ore", s.Ore);
  v.Field("Crops", s.Crops);
  v.Field("Meat", s.Meat);
  v.Field("People", s.People);
  v.Field("Happiness", s.Happiness);
  v.Field("Health", s.Health);
  v.Field("TaxRate", s.TaxRate);
  v.Low16("ChurchDemand", s.ChurchDemand);
  v.Field("ScienceLevel", s.ScienceLevel);
  v.Field("ScienceTurnsLeft", s.ScienceTurnsLeft);
  v.Field("Guards", s.Guards);
  v.Field("GuardTurnsLeft", s.GuardTurnsLeft);
  // offset 52
  v.Field("PrevGold", s.PrevGold);
  v.Field("PrevWood", s.PrevWood);
  v.Field("PrevStone", s.PrevStone);
  v.Field("PrevOre", s.PrevOre);
  v.Field("PrevCrops", s.PrevCrops);
  v.Field("PrevMeat", s.PrevMeat);
  v.Field("PrevPeople", s.PrevPeople);
  v.Field("PrevHappiness", s.PrevHappiness);
  v.Field("PrevHealth", s.PrevHealth);
  v.Field("FreePeople", s.FreePeople);
  // offset 88
  v.Field("CropWorkers", s.CropWorkers);
  v.Field("CattleWorkers", s.CattleWorkers);
  v.Field("CropYield", s.CropYield);
  v.Field("CattleYield", s.CattleYield);
  v.Field("Wolves", s.Wolves);
  v.Field("Birds", s.Birds);
  v.Field("Moral", s.Moral);
  v.Field("EatMeat", s.EatMeat);
  v.Field("EatCrops", s.EatCrops);
  v.Field("TournamentOn", s.TournamentOn);
  v.Field("TournamentBet", s.TournamentBet);
  // offset 110
  v.Field("GoldBonus", s.GoldBonus);
  v.Field("WoodBonus", s.WoodBonus);
  v.Field("StoneBonus", s.StoneBonus);
  v.Field("OreBonus", s.OreBonus);
  v.Field("TradePostGood", s.TradePostGood);
  v.Field("ArmyInCastle", s.ArmyInCastle);
  v.Field("LeasedFields", s.LeasedFields);
  // offset 117
  each("ArmyState", s.ArmyState);
  each("ArmyFacing", s.ArmyFacing);
  v.Field("SelectedArmy", s.SelectedArmy);
  // offset 124
  v.Field("WoodWorkers", s.WoodWorkers);
  v.Field("WoodCutters", s.WoodCutters);
  each("WoodSlot", s.WoodSlot);
  v.Field("StoneWorkers", s.StoneWorkers);
  v.Field("StoneCutters", s.StoneCutters);
  each("StoneSlot", s.StoneSlot);
  v.Field("OreWorkers", s.OreWorkers);
  v.Field("OreCutters", s.OreCutters);
  each("OreSlot", s.OreSlot);
  v.Field("ProducingItem", s.ProducingItem);
  // offset 152
  v.Field("Bows", s.Bows);
  v.Field("LongBows", s.LongBows);
  v.Field("WarlordsAvailable", s.WarlordsAvailable);
  v.Field("EngineersAvailable", s.EngineersAvailable);
  v.Field("Clubs", s.Clubs);
  v.Field("Swords", s.Swords);
  v.Field("Helebards", s.Helebards);
  v.Field("TwoHands", s.TwoHands);
  v.Field("Maces", s.Maces);
  v.Field("Pikes", s.Pikes);
  v.Field("Crosses", s.Crosses);
  v.Field("ChainMails", s.ChainMails);
  v.Field("Plates", s.Plates);
  v.Field("Shields", s.Shields);
  // offset 179
  each("ArmySize", s.ArmySize);
  each("ArmyExists", s.ArmyExists);
  // offset 191
  each("ArmyMoves", s.ArmyMoves);
  v.Field("ScoutTurnsLeft", s.ScoutTurnsLeft);
  v.Field("ScoutTarget", s.ScoutTarget);
  v.Field("AssassinSkill", s.AssassinSkill);
  v.Field("AssassinTurnsLeft", s.AssassinTurnsLeft);
  v.Field("AssassinMission", s.AssassinMission);
  v.Field("AssassinTarget", s.AssassinTarget);
  // offset 200
  v.Group("ArmySoldiers", [&] {
    for (int a = 0; a < kArmies; ++a) {
      auto& army = s.ArmySoldiers[static_cast<std::size_t>(a)];
      v.Field("Monks", army.Monks, a);
      for (int k = 0; k < 11; ++k) v.Field("Foot", army.Foot[static_cast<std::size_t>(k)], a, k);
      v.Field("Warlords", army.Warlords, a);
      v.Field("Engineers", army.Engineers, a);
    }
  });
  // offset 278
  v.Field("BuildSeasonsLeft", s.BuildSeasonsLeft);
  v.Field("BuildingInProgress", s.BuildingInProgress);
  v.Field("HasBlacksmith", s.HasBlacksmith);
  v.Field("HasBarracks", s.HasBarracks);
  v.Field("HasStables", s.HasStables);
  v.Field("HasMarket", s.HasMarket);
  v.Field("HasThieves", s.HasThieves);
  v.Field("HasKeep", s.HasKeep);
  v.Field("HasBailey", s.HasBailey);
  v.Field("HasFort", s.HasFort);
  v.Field("HasStronghold", s.HasStronghold);
  v.Field("HasCastle", s.HasCastle);
  // offset 300
  each("SiteOwner", s.SiteOwner);
  v.Field("Chest1Flag", s.Chest1Flag);
  v.Field("Chest2Flag", s.Chest2Flag);
  v.Field("Village1State", s.Village1State);
  v.Field("Village2State", s.Village2State);
  v.Field("Village3State", s.Village3State);
  v.Field("Windmill1State", s.Windmill1State);
  v.Field("Windmill2State", s.Windmill2State);
  v.Field("Windmill3State", s.Windmill3State);
  v.Field("OutpostOwner", s.OutpostOwner);
  v.Field("TradePostState", s.TradePostState);
  v.Field("Outlaw1Present", s.Outlaw1Present);
  v.Field("Outlaw2Present", s.Outlaw2Present);
  v.Field("Outlaw3Present", s.Outlaw3Present);
  each("FieldState", s.FieldState);
  v.Reserved();
  // offset 336
  v.Field("Leadership", s.Leadership);
  v.Field("Nobility", s.Nobility);
  v.Field("Diplo", s.Diplo);
  v.Field("Religion", s.Religion);
  // offset 344
  v.Field("SellShare", s.SellShare);
  v.Field("BuyShare", s.BuyShare);
  v.Field("SellGood", s.SellGood);
  v.Field("BuyGood", s.BuyGood);
  v.Field("TradePrice1", s.TradePrice1);
  v.Field("TradePrice2", s.TradePrice2);
  v.Field("TradePrice3", s.TradePrice3);
  v.Field("AllianceState", s.AllianceState);
  each("CountyRelation", s.CountyRelation);
  v.Field("Rival1Known", s.Rival1Known);
  v.Field("Rival2Known", s.Rival2Known);
  // offset 373 and 497
  detail::VisitLord(v, "Rival1", s.Rival1, true);
  detail::VisitLord(v, "Rival2", s.Rival2, false);
  // offset 593
  v.Field("Revolt", s.Revolt);
  v.Field("Rival1Revolt", s.Rival1Revolt);
  v.Field("Rival2Revolt", s.Rival2Revolt);
  v.Field("RevoltStrength1", s.RevoltStrength1);
  v.Field("RevoltStrength2", s.RevoltStrength2);
  v.Field("Rival1RevoltStrength", s.Rival1RevoltStrength);
  v.Field("Rival2RevoltStrength", s.Rival2RevoltStrength);
  v.Field("TutorialStep", s.TutorialStep);
  v.Field("TutorialArrow", s.TutorialArrow);
  v.Field("TutorialShown", s.TutorialShown);
  // offset 613: the foreign-army table, array after array
  v.Group("OutlawArmies", [&] {
    auto& t = s.OutlawArmies;
    each("Kind", t.Kind);
    for (int k = 0; k < 11; ++k)
      for (int e = 0; e < kForeignArmies; ++e)
        v.Field("Soldiers", t.Soldiers[static_cast<std::size_t>(k)][static_cast<std::size_t>(e)], k, e);
    each("Warlords", t.Warlords);
    each("Strength", t.Strength);
  });
  // offset 763
  v.Field("MissionTarget1Open", s.MissionTarget1Open);
  v.Field("MissionTarget2Open", s.MissionTarget2Open);
  // offset 767
  detail::VisitEnemyArmy(v, "BattleArmy", s.BattleArmy);
}

}  // namespace liege
