#include "war/battle_results.hpp"

#include <algorithm>

#include "core/messages.hpp"
#include "core/msg_modes.hpp"
#include "war/armies.hpp"
#include "war/battle_handoff.hpp"

namespace liege {
namespace {

constexpr Single kMoraleOfABattle = 15;
constexpr Byte kStormDone = 201;
constexpr Byte kStorming = 3;         // a rival's army B or C at the player's walls
constexpr Byte kVillageBurnt = 6;     // a village in ruins counts down from here
constexpr int kLostCastleText = 94;   // 1:94
constexpr Integer kTutorialLastBattle = 49;
constexpr int kGarrisonLost = 90;     // 1:90, the militia beaten and the village burnt
constexpr int kStormOffered = 139;    // 1:139, the lord's siege has worn the defenders down
constexpr Byte kSiegeUnderWay = 50;   // the lord's siege counter runs below this

// The cave's or the ruins' army, beaten: the place is explored.
void EmptyForeignArmy(GameState& s, std::size_t entry) {
  ForeignArmyTable& t = s.OutlawArmies;
  t.Kind[entry] = 0;
  for (auto& soldiers : t.Soldiers) soldiers[entry] = 0;
  t.Warlords[entry] = 0;
  t.Strength[entry] = 0;
}

void AddRating(Integer& rating, int change) { rating = Wrap16(rating + change); }

// Every own army on a rival's gate falls back one waypoint.
void FallBackFromGate(GameState& s, Byte gate) {
  for (std::size_t a = 0; a < s.ArmyState.size(); ++a)
    if (s.ArmyExists[a] && s.ArmyState[a] == gate) s.ArmyState[a] = Wrap8(gate - 1);
}

void RivalBeaten(GameState& s, LordRecord& rival, Byte& attackTimer, Byte& siegeTurn, Byte& siege, Byte gate) {
  rival.Alive = false;
  attackTimer = 0;
  siegeTurn = 0;
  siege = kNone;
  if (gate != 0) FallBackFromGate(s, gate);
}

// A rival's army B or C beaten; a storm of the castle by it ends.
void RivalArmyBeaten(World& world, LordRecord& rival, bool& armyOn, Byte& armyState, Byte& assault, Byte& attackTimer,
                     Byte& siegeTurn) {
  GameState& s = world.state;
  armyOn = false;
  if (armyState == kStorming) {
    assault = kNone;
    armyState = 0;
  }
  attackTimer = 0;
  siegeTurn = 0;
  // The people held the castle against him: his name suffers for the attack.
  if (s.SelectedArmy == kGarrison) {
    AddRating(rival.Diplo, -10);
    AddRating(rival.Religion, -25);
  }
}

template <class Happiness>
void Raided(GameState& s, Byte& village, Long& people, Happiness& happiness, Integer enemyDead) {
  village = kVillageBurnt;
  AddToStore(people, -enemyDead);
  happiness = static_cast<Happiness>(happiness - 50);
  AddRating(s.Diplo, -10);
  AddRating(s.Religion, -25);
}

void Victory(World& world, const BattleReport& report) {
  GameState& s = world.state;
  switch (world.session.AttackingEnemyArmy) {
    case 1: s.Outlaw1Present = 0; break;
    case 2: s.Outlaw2Present = 0; break;
    case 3: s.Outlaw3Present = 0; break;
    case kEnemyCountyRebels:
      s.Revolt = false;
      s.RevoltStrength1 = s.RevoltStrength2 = 0;
      break;
    case kEnemyRival1Rebels:
      s.Rival1Revolt = false;
      s.Rival1RevoltStrength = 0;
      break;
    case kEnemyRival2Rebels:
      s.Rival2Revolt = false;
      s.Rival2RevoltStrength = 0;
      break;
    case kEnemyRival1ArmyA:
      RivalBeaten(s, s.Rival1, s.Rival1AttackTimer, s.Rival1SiegeTurn, s.Rival1Siege, SiegeGate(1));
      break;
    case kEnemyRival2ArmyA:
      // The second rival's gate has no waypoint on this county's roads.
      RivalBeaten(s, s.Rival2, s.Rival2AttackTimer, s.Rival2SiegeTurn, s.Rival2Siege, 0);
      break;
    case kEnemyRival1ArmyB:
    case kEnemyRival1ArmyC: {
      const bool b = world.session.AttackingEnemyArmy == kEnemyRival1ArmyB;
      RivalArmyBeaten(world, s.Rival1, b ? s.Rival1.ArmyBOn : s.Rival1.ArmyCOn, b ? s.Rival1.ArmyBState : s.Rival1.ArmyCState,
                      s.Rival1AssaultTimer, s.Rival1AttackTimer, s.Rival1SiegeTurn);
      if (s.SelectedArmy == kGarrison) AddToStore(s.People, -report.ownDead);
      break;
    }
    case kEnemyRival2ArmyB:
      RivalArmyBeaten(world, s.Rival2, s.Rival2.ArmyBOn, s.Rival2.ArmyBState, s.Rival2AssaultTimer, s.Rival2AttackTimer,
                      s.Rival2SiegeTurn);
      if (s.SelectedArmy == kGarrison) AddToStore(s.People, -report.ownDead);
      break;
    case kEnemyCave:
      AddToStore(s.Gold, 1500);
      AddToStore(s.Ore, 3300);
      EmptyForeignArmy(s, 4);
      break;
    case kEnemyRuins:
      AddToStore(s.Gold, 3000);
      AddToStore(s.Ore, 2000);
      EmptyForeignArmy(s, 5);
      break;
    case kEnemyVillage1: Raided(s, s.Village1State, s.People, s.Happiness, report.enemyDead); break;
    case kEnemyVillage1 + 1: Raided(s, s.Village2State, s.Rival1.People, s.Rival1.Happiness, report.enemyDead); break;
    case kEnemyVillage3: Raided(s, s.Village3State, s.Rival2.People, s.Rival2.Happiness, report.enemyDead); break;
    default: break;
  }
}

// True when the defeat has lost the game.
bool Defeat(World& world, const BattleReport& report) {
  GameState& s = world.state;
  const Byte enemy = world.session.AttackingEnemyArmy;
  // 1. A storm that was done is over; a storm of the castle that won it ends the game.
  if (s.Rival1AssaultTimer == kStormDone) s.Rival1AssaultTimer = kNone;
  if (s.Rival2AssaultTimer == kStormDone) s.Rival2AssaultTimer = kNone;
  if (s.Rival1.ArmyBState == kStorming || s.Rival1.ArmyCState == kStorming || s.Rival2.ArmyBState == kStorming) {
    // The castle has fallen: the lord's rule is over, and the objectives
    // screen offers only to play the level again or to leave.
    s.LordAlive = false;
    ShowMessageBox(world, kMsgGameLost, kLostCastleText);
    return true;
  }
  // 2. A storm of a rival's castle beaten back ends the siege.
  if (enemy == kEnemyRival1ArmyA) {
    s.Rival1Siege = kNone;
    FallBackFromGate(s, SiegeGate(1));
  } else if (enemy == kEnemyRival2ArmyA) {
    s.Rival2Siege = kNone;
  }
  // 3. An army with nobody left is gone; a garrison beaten leaves the village burning.
  const int army = s.SelectedArmy;
  if (army >= 1 && army <= kArmies && s.ArmySize[static_cast<std::size_t>(army - 1)] <= 0) {
    const auto a = static_cast<std::size_t>(army - 1);
    s.ArmyExists[a] = false;
    s.ArmySize[a] = 0;
    s.ArmySoldiers[a] = {};
    s.ArmyState[a] = 0;
    if (s.ArmyInCastle == army) s.ArmyInCastle = 0;
  } else if (army == kGarrison) {
    s.Village1State = kVillageBurnt;
    AddToStore(s.People, -report.ownDead);
    PostMessage(world, kCountyAffairs, kGarrisonLost);
  }
  // 4. A raid costs the village's lord his people even when it is beaten off.
  if (enemy == kEnemyVillage1) AddToStore(s.People, -report.enemyDead);
  if (enemy == kEnemyVillage1 + 1) AddToStore(s.Rival1.People, -report.enemyDead);
  if (enemy == kEnemyVillage3) AddToStore(s.Rival2.People, -report.enemyDead);
  return false;
}

}  // namespace

BattleResultRead ReadBattleResult(World& world) {
  BattleResultRead read;
  std::vector<std::uint8_t> bytes;
  if (std::string error = world.dir.ReadFile(kBattleResultFile, bytes, kBattleFileLimit); !error.empty()) {
    read.error = error;
    return read;
  }
  const auto unpacked = UnpackBattleResult(bytes, "Fight_out.qz");
  if (!unpacked.value) {
    read.error = unpacked.error;
    return read;
  }
  const BattleResult& result = *unpacked.value;
  GameState& s = world.state;
  Session& n = world.session;
  BattleReport& report = read.report;
  report.won = result.won;
  report.ownDead = result.ownDead;
  report.enemyDead = result.enemyDead;

  // The survivors of the lord's army. What it did not send to this battle
  // (kinds a reduced block leaves out, engineers beyond two dozen) stays; no
  // kind comes back larger than it went.
  const int army = s.SelectedArmy;
  if (army >= 1 && army <= kArmies) {
    const auto a = static_cast<std::size_t>(army - 1);
    ArmySoldierCounts& soldiers = s.ArmySoldiers[a];
    const BattleArmyBlock& sent = n.BattleArmies[0];
    const BattleResultBlock& back = result.armies.front();
    const int kinds = std::min(sent.Kinds(), back.Kinds());
    for (int k = 0; k < kinds; ++k) {
      const auto kind = static_cast<std::size_t>(k);
      const int slot = kBattleOrderSlots[kind];
      const Long went = sent.counts[kind];
      const Long stayed = std::max<Long>(0, soldiers.Count(slot) - went);
      soldiers.SetCount(slot, stayed + std::clamp<Long>(back.survivors[kind], 0, went));
    }
    s.ArmySize[a] = Wrap16(soldiers.Total());
    // The battle took a step of the season.
    if (s.ArmyMoves[a] > 0) --s.ArmyMoves[a];
  }
  s.Moral += report.won ? kMoraleOfABattle : -kMoraleOfABattle;

  if (report.won) {
    Rng& rng = world.rng;
    const Long crops = Int(rng.Next() * 500 + 300);
    report.meat = Int(rng.Next() * 30 + 10);
    const Long wood = Int(rng.Next() * 300 + 100);
    const Long stone = Int(rng.Next() * 300 + 100);
    const Long ore = Int(rng.Next() * 300 + 100);
    report.plunder = {wood, stone, ore, crops};
    AddToStore(s.Crops, crops);
    AddToStore(s.Meat, report.meat);
    AddToStore(s.Wood, wood);
    AddToStore(s.Stone, stone);
    AddToStore(s.Ore, ore);
  }
  read.ok = true;
  return read;
}

void ApplyBattleOutcome(World& world, const BattleReport& report) {
  bool lost = false;
  if (report.won) Victory(world, report);
  else lost = Defeat(world, report);
  if (!lost && !report.won && world.state.TutorialStep == kTutorialLastBattle)
    ShowMessageBox(world, kMsgGameLost, kLostCastleText);
  RemoveBattleFiles(world);
  world.events().MapChanged();
}

void RemoveBattleFiles(World& world) {
  for (std::string_view file : {kBattleSetupFile, kBattleResultFile}) world.dir.RemoveFile(file);
}

void WithdrawFromSiege(GameState& state, int rival) {
  if (rival != 1 && rival != 2) return;
  (rival == 1 ? state.Rival1Siege : state.Rival2Siege) = kNone;
  if (const Byte gate = SiegeGate(rival); gate != 0) FallBackFromGate(state, gate);
}

void AdvanceSieges(World& world) {
  GameState& s = world.state;
  for (int rival : {1, 2}) {
    Byte& siege = rival == 1 ? s.Rival1Siege : s.Rival2Siege;
    const bool alive = rival == 1 ? s.Rival1.Alive : s.Rival2.Alive;
    if (siege >= kSiegeUnderWay) continue;
    if (!alive || ArmiesAtGate(s, rival).empty()) {
      siege = kNone;
      continue;
    }
    if (siege > 0) --siege;
    if (siege == 0) ShowMessageBox(world, rival == 1 ? kMsgStormSeat1 : kMsgStormSeat2, kStormOffered);
  }
}

}  // namespace liege
