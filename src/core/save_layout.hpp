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
#pragma once

#include "core/game_state.hpp"

namespace liege {

constexpr std::size_t kSaveRecordSize = 792;
constexpr std::size_t kBattleHandOffOffset = 767;  // from here to the end: written, never read back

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
