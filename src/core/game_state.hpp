// The one game state of a level, grouped in the order of the save record.
//
// GameState holds everything a save game keeps. Session (session.hpp) holds what
// is not saved: options, difficulty, balance tables, texts and screen bookkeeping.
// Rules and screens get both by reference; there are no globals.
#pragma once

#include <array>

#include "core/numbers.hpp"

namespace liege {

// Values with a meaning of their own in many Byte fields.
constexpr Byte kNone = 200;  // none, stopped, not yet
constexpr Byte kInformant = 100;  // Rival1Known, Rival2Known: a spy reports from that lord's court
constexpr Byte kDone = 100;  // done, standing, in place

constexpr int kArmies = 3;          // own field armies
constexpr Integer kLargestArmy = 4000;  // the most soldiers one own army holds
constexpr int kSoldierTypes = 14;   // monks .. warlords
constexpr int kMapSites = 10;       // sites a lord can hold
constexpr int kFields = 10;
constexpr int kCutterSlots = 5;
constexpr int kBuildings = 10;
constexpr int kCounties = 10;
constexpr int kForeignArmies = 6;   // entry 0 is the battle slot, 1..5 the armies on the map

// The ten map sites, in the order of SiteOwner.
enum Site : int {
  kDolmen = 0, kADolmen, kCross, kChapel, kGChapel, kHut, kObelisk, kStatue, kTavern, kHBattlefield
};

// Owners in SiteOwner.
constexpr Byte kOwnerNobody = 0;
constexpr Byte kOwnerPlayer = 1;
constexpr Byte kOwnerRival1 = 2;
constexpr Byte kOwnerRival2 = 3;

// The soldiers of one own army, in the army-record order: monks, archers,
// macemen, swordsmen, halberdiers, two-handed swordsmen, cavalry, heavy cavalry,
// champions, templars, paladins, longbowmen, warlords, engineers. Monks and
// warlords are Bytes, the others Integers.
struct ArmySoldierCounts {
  Byte Monks = 0;
  std::array<Integer, 11> Foot{};  // archers .. longbowmen
  Byte Warlords = 0;
  Integer Engineers = 0;

  // Slot 0..13 in the army-record order.
  Long Count(int slot) const;
  void SetCount(int slot, Long value);  // stored with the slot's own width
  Long Total() const;
  bool operator==(const ArmySoldierCounts&) const = default;
};

// A computer lord's army A, B or C: its kind, eleven soldier counts, a Byte
// soldier count and its strength. It has the shape of one entry of the
// foreign-army table below.
struct EnemyArmy {
  Byte Kind = 0;
  std::array<Integer, 11> Soldiers{};
  Byte Warlords = 0;
  Byte Strength = 0;
  bool operator==(const EnemyArmy&) const = default;
};

// The fourteen parallel arrays of the foreign-army table, indexed 0..5: entry 0
// is the battle slot, 1..3 the outlaw bands on the roads, 4 the army in the cave,
// 5 the army in the ruins. The arrays are the soldier counts in the army-record
// order (monks, the eleven foot to longbowmen, warlords, engineers); a computer
// lord's army reads the same four as kind, soldiers, warlords and strength.
// The cave and the ruins are explored once their army is beaten and emptied.
struct ForeignArmyTable {
  std::array<Byte, kForeignArmies> Kind{};
  std::array<std::array<Integer, kForeignArmies>, 11> Soldiers{};
  std::array<Byte, kForeignArmies> Warlords{};
  std::array<Byte, kForeignArmies> Strength{};
  bool operator==(const ForeignArmyTable&) const = default;
};

// A computer lord. Rival 2 has no army C; its save record leaves those fields out.
struct LordRecord {
  bool Alive = false;
  Long Gold = 0;
  Byte Tax = 0;
  Single Moral = 0;
  Long Happiness = 0;
  Long People = 0;
  Integer Leadership = 0, Nobility = 0, Diplo = 0, Religion = 0;
  Byte Assassins = 0;
  Byte CastleStage = 0;
  Byte BuildTimer = kNone;
  std::array<bool, 5> Seat{};  // keep, bailey, fort, stronghold, castle
  bool ArmyAOn = false, ArmyBOn = false, ArmyCOn = false;
  Byte ArmyAState = 0, ArmyBState = 0, ArmyCState = 0;
  EnemyArmy ArmyA, ArmyB, ArmyC;
  bool operator==(const LordRecord&) const = default;
};

struct GameState {
  // 1. Level and turn
  Byte Level = 7;
  bool LordAlive = true;
  Byte Turn = 1;
  Byte Rival1SiegeTurn = 0, Rival2SiegeTurn = 0;
  Byte Season = 1;  // 1 autumn, 2 winter, 3 spring, 4 summer
  Byte Rival1AttackTimer = 0, Rival2AttackTimer = 0;
  Byte Rival1Siege = kNone;
  Byte Rival1AssaultTimer = kNone, Rival2AssaultTimer = kNone;
  Byte Rival2Siege = kNone;

  // 2. Treasury and stores, 3. people
  Long Gold = 0, Wood = 0, Stone = 0, Ore = 0, Crops = 0, Meat = 0, People = 0;
  Integer Happiness = 0, Health = 0;
  Byte TaxRate = 10;
  Long ChurchDemand = 500;  // the save record keeps its low 16 bits
  Byte ScienceLevel = 1, ScienceTurnsLeft = kNone;
  Byte Guards = 1, GuardTurnsLeft = kNone;
  Long PrevGold = 0, PrevWood = 0, PrevStone = 0, PrevOre = 0, PrevCrops = 0, PrevMeat = 0,
       PrevPeople = 0;
  Integer PrevHappiness = 0, PrevHealth = 0;
  Long FreePeople = 0;

  // 4. Production
  Integer CropWorkers = 0, CattleWorkers = 0, CropYield = 0, CattleYield = 0;
  Byte Wolves = 0, Birds = 0;
  Single Moral = 0;
  bool EatMeat = true, EatCrops = true;
  bool TournamentOn = false;
  Integer TournamentBet = 0;
  Byte GoldBonus = 0, WoodBonus = 0, StoneBonus = 0, OreBonus = 0;
  Byte TradePostGood = 0;
  Byte ArmyInCastle = 0;
  Byte LeasedFields = 0;

  // 5. Armies (army n is index n - 1)
  std::array<Byte, kArmies> ArmyState{2, 0, 0};  // the waypoint the army stands on or walks to
  // The walk direction code of each army's last step: it keeps the army facing
  // the way it came after a load, and waypoint 63 keeps the previous code.
  std::array<Byte, kArmies> ArmyFacing{5, 5, 5};
  Byte SelectedArmy = 1;

  Integer WoodWorkers = 0, WoodCutters = 0;
  std::array<Byte, kCutterSlots> WoodSlot{};
  Integer StoneWorkers = 0, StoneCutters = 0;
  std::array<Byte, kCutterSlots> StoneSlot{};
  Integer OreWorkers = 0, OreCutters = 0;
  std::array<Byte, kCutterSlots> OreSlot{};
  Byte ProducingItem = 0;  // the blacksmith's standing order, 0 none

  Integer Bows = 0, LongBows = 0;
  Byte WarlordsAvailable = 0;
  Integer EngineersAvailable = 0, Clubs = 0, Swords = 0, Helebards = 0, TwoHands = 0, Maces = 0,
          Pikes = 0, Crosses = 0, ChainMails = 0, Plates = 0, Shields = 0;

  std::array<Integer, kArmies> ArmySize{};
  std::array<bool, kArmies> ArmyExists{true, false, false};
  std::array<Byte, kArmies> ArmyMoves{2, 0, 0};
  Byte ScoutTurnsLeft = kNone, ScoutTarget = 0;
  Byte AssassinSkill = 1, AssassinTurnsLeft = kNone, AssassinMission = 0, AssassinTarget = 0;
  std::array<ArmySoldierCounts, kArmies> ArmySoldiers{};

  // 6. Buildings
  Byte BuildSeasonsLeft = kNone;
  Byte BuildingInProgress = 0;
  bool HasBlacksmith = false, HasBarracks = false, HasStables = false, HasMarket = false,
       HasThieves = false, HasKeep = false, HasBailey = false, HasFort = false,
       HasStronghold = false, HasCastle = false;

  // 7. Map sites, villages, map objects and fields
  std::array<Byte, kMapSites> SiteOwner{0, 0, 1, 0, 0, 0, 0, 0, 0, 1};
  Integer Chest1Flag = 1;  // chest at waypoint 9: 1 waiting, 2 found
  Integer Chest2Flag = 1;  // chest at waypoint 23
  Byte Village1State = 200, Village2State = 100, Village3State = 100;
  Byte Windmill1State = 200, Windmill2State = 100, Windmill3State = 100;
  Byte OutpostOwner = 100;    // 200 once the player holds the outpost
  Byte TradePostState = 100;  // the trading post stands open
  // The outlaw bands on the roads: 1 while the band is on the map.
  Byte Outlaw1Present = 1, Outlaw2Present = 1, Outlaw3Present = 0;
  std::array<Byte, kFields> FieldState{};

  // 8. Lord ratings
  Integer Leadership = 0, Nobility = 0, Diplo = 0, Religion = 0;

  // 9. Diplomacy and trade
  Byte SellShare = 0, BuyShare = 0, SellGood = 1, BuyGood = 1;
  Long TradePrice1 = 6250, TradePrice2 = 4250, TradePrice3 = 2250;
  // The neighbours' answer to an alliance: 200 while no allied army has been promised.
  Byte AllianceState = kNone;
  std::array<Byte, kCounties> CountyRelation{};
  Byte Rival1Known = 0, Rival2Known = 0;

  // 10. Computer lords and revolts
  LordRecord Rival1, Rival2;
  bool Revolt = false, Rival1Revolt = false, Rival2Revolt = false;
  Integer RevoltStrength1 = 0, RevoltStrength2 = 0, Rival1RevoltStrength = 0,
          Rival2RevoltStrength = 0;
  Integer TutorialStep = 0, TutorialArrow = 0, TutorialShown = 0;

  // 11. Outlaws
  ForeignArmyTable OutlawArmies;

  // 12. Objectives and the battle hand-off
  bool MissionTarget1Open = true, MissionTarget2Open = true;
  // The allied army of the battle hand-off (counts for the third army block).
  // The save record writes it, but a load does not restore it.
  EnemyArmy BattleArmy;

  bool operator==(const GameState&) const = default;
};

// Copies the stores, people, happiness and health into their `Prev...` fields.
void RememberPrevious(GameState& state);

// The armoury store of blacksmith item 1..11 (bow, club, sword, halberd,
// two-handed sword, mace, pike, cross, chain mail, plate, shield); any other
// number gives the shields.
Integer& ItemStore(GameState& state, int item);
Integer ItemStore(const GameState& state, int item);

}  // namespace liege
