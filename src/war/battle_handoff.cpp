/*
 * Turns a fight the lord takes on into the battle program's input files. The entry points (a
 * battle offered on the map, a marching army met, a village raided, a storm of a rival's seat)
 * first put the enemy's soldiers into the battle slot, entry 0 of the foreign-army table, and set
 * `AttackingEnemyArmy`. They then fill a `BattleCall` and hand it to `PrepareBattle`, which writes
 * the running status and then the set-up packed from `BuildBattleSetup`. The four blocks are kept
 * in `session.BattleArmies`, so `ReadBattleResult` can later compare what was sent with what came
 * back. The siege helpers find the armies at a gate and how many seasons a siege takes.
 */
#include "war/battle_handoff.hpp"

#include <algorithm>
#include <array>

#include "war/armies.hpp"

namespace liege {
namespace {

// Caps slot 13 of the lord's army in `OwnArmySlots`; engineers beyond this stay home, and
// `ReadBattleResult` keeps them because it only counts what was sent.
constexpr Integer kMostEngineersSent = 24;
constexpr bool kMapsInLevelFolders = true;  // the level's battle maps lie in "\level7\"

// The colours of the four blocks: red + 256 x green + 65536 x blue.
constexpr std::array<Long, kMostBattleArmies> kBlockColours{0x0000FF00, 0x000000FF, 0x00FF0000, 0x0000FFFF};
constexpr std::array<const char*, 3> kOwnArmyNames{"Ist Crusade", "The Lions", "The Dragons"};

// Soldier counts in the army-record order (ArmySoldierCounts' slots) into the
// battle order of a block.
std::array<Integer, kBattleKinds> InBattleOrder(const std::array<Long, kBattleKinds>& bySlot) {
  // Reorders through `kBattleOrderSlots`: battle position k takes record slot
  // `kBattleOrderSlots[k]`, and `Wrap16` cuts each count to a 16-bit Integer.
  std::array<Integer, kBattleKinds> counts{};
  for (std::size_t k = 0; k < counts.size(); ++k)
    counts[k] = Wrap16(bySlot[static_cast<std::size_t>(kBattleOrderSlots[k])]);
  return counts;
}

// An entry of the foreign-army table, or a lord's army: the monks' Byte, the
// eleven foot, the warlords' Byte and the engineers' in the place the table
// calls strength.
std::array<Long, kBattleKinds> ForeignSlots(const ForeignArmyTable& t, std::size_t entry) {
  // Uses the same 14-slot layout as `LordArmySlots` and `OwnArmySlots`, so every source can go
  // through `InBattleOrder`.
  std::array<Long, kBattleKinds> slots{};
  slots[0] = t.Kind[entry];
  for (std::size_t k = 0; k < 11; ++k) slots[k + 1] = t.Soldiers[k][entry];
  slots[12] = t.Warlords[entry];
  slots[13] = t.Strength[entry];
  return slots;
}

std::array<Long, kBattleKinds> LordArmySlots(const EnemyArmy& army) {
  std::array<Long, kBattleKinds> slots{};
  slots[0] = army.Kind;
  for (std::size_t k = 0; k < 11; ++k) slots[k + 1] = army.Soldiers[k];
  slots[12] = army.Warlords;
  slots[13] = army.Strength;
  return slots;
}

// `army` must be 1..3, because it indexes `ArmySoldiers` at army - 1 without a check.
std::array<Long, kBattleKinds> OwnArmySlots(const GameState& s, int army) {
  std::array<Long, kBattleKinds> slots{};
  const ArmySoldierCounts& counts = s.ArmySoldiers[static_cast<std::size_t>(army - 1)];
  for (int slot = 0; slot < kBattleKinds; ++slot) slots[static_cast<std::size_t>(slot)] = counts.Count(slot);
  // No more than two dozen engineers go to one battle.
  slots[13] = std::min<Long>(slots[13], kMostEngineersSent);
  return slots;
}

// The enemy's counts by the enemy number; nothing for a number that names none.
bool EnemySlots(const GameState& s, Byte enemy, std::array<Long, kBattleKinds>& slots) {
  // The rivals' armies come from their lord records. Enemies 1..6, and 12..16 (cave, ruins,
  // villages), all read entry 0, so the caller must have filled the battle slot first. Any other
  // number leaves `slots` unchanged and returns false, and block 1's counts are then left as they
  // were.
  switch (enemy) {
    case kEnemyRival1ArmyA: slots = LordArmySlots(s.Rival1.ArmyA); return true;
    case kEnemyRival1ArmyB: slots = LordArmySlots(s.Rival1.ArmyB); return true;
    case kEnemyRival1ArmyC: slots = LordArmySlots(s.Rival1.ArmyC); return true;
    case kEnemyRival2ArmyA: slots = LordArmySlots(s.Rival2.ArmyA); return true;
    case kEnemyRival2ArmyB: slots = LordArmySlots(s.Rival2.ArmyB); return true;
    default:
      if ((enemy >= 1 && enemy <= 6) || (enemy >= kEnemyCave && enemy <= kEnemyVillage3)) {
        slots = ForeignSlots(s.OutlawArmies, 0);
        return true;
      }
      return false;
  }
}

// Scales the draw by 30 and adds 20; the same formula gives the enemy's morale in
// `StartOfferedBattle` and `RaidVillage`.
Integer DrawnMorale(Rng& rng) { return static_cast<Integer>(Int(rng.Next() * 30 + 20)); }

}  // namespace

void SelectBattleArmy(GameState& s, int n) {
  ForeignArmyTable& t = s.OutlawArmies;
  // An out-of-range n leaves the slot as it was. n == 0 must write explicit zeros, since copying
  // entry 0 onto itself would keep the last enemy.
  if (n < 0 || n >= kForeignArmies) return;
  const auto from = static_cast<std::size_t>(n);
  t.Kind[0] = n == 0 ? 0 : t.Kind[from];
  for (auto& soldiers : t.Soldiers) soldiers[0] = n == 0 ? 0 : soldiers[from];
  t.Warlords[0] = n == 0 ? 0 : t.Warlords[from];
  t.Strength[0] = n == 0 ? 0 : t.Strength[from];
}

std::string BattleMapName(const World& world, std::string_view baseMap) {
  std::string name;
  // Example: level 3, base "cave1", full detail, season 1 gives "\level3\cave1.cbf".
  if (kMapsInLevelFolders) name = "\\level" + std::to_string(world.state.Level) + "\\";
  name += baseMap;
  if (world.session.Startup.LowDetail()) name += "_low";
  if (world.state.Season == 2) name += "_winter";
  return name + ".cbf";
}

BattleSetup BuildBattleSetup(World& world, const BattleCall& call) {
  const GameState& s = world.state;
  Session& n = world.session;
  const StartupSettings& settings = n.Startup;
  const InGameOptions& options = n.Options;

  BattleSetup setup;
  setup.mapName = BattleMapName(world, call.baseMap);
  setup.autoCalculation = options.AutoCalc ? kAutoCalculation : 0;
  setup.reserved = 0;
  setup.science = s.ScienceLevel >= 6 ? 1 : 0;
  setup.fade = settings.FastFade();
  // Battles follow the county's season unless the settings keep the last one.
  if (settings.BattleSeasons()) n.BattleSeason = s.Season == 1 ? 1 : s.Season == 2 ? 2 : 0;
  setup.season = n.BattleSeason;
  setup.screenEffects = settings.NoScreenEffects() ? 0 : 1;
  // Only exact 0.5 and 1.0 are told apart; any other speed is sent as 4.
  setup.scrollSpeed = n.ScrollSpeed == 0.5f ? 0 : n.ScrollSpeed == 1.0f ? 2 : 4;
  setup.animatedPointer = settings.Integers[4] == 0 ? 1 : 0;
  setup.settingsFlag = settings.Integers[2] == 0 ? 1 : 0;
  // Maps -10000..0 onto 0..100: -2500 gives 7500 / 100 = 75. With sounds off both volumes are 0.
  const auto volume = [&](Integer v) { return n.SoundsOn ? Wrap8(Int((v + 10000.0) / 100)) : Byte{0}; };
  setup.musicVolume = volume(options.MusicVolume);
  setup.soundVolume = volume(options.SoundVolume);
  setup.mapAnimation = options.MapAnim ? 1 : 0;
  setup.tooltips = options.Tooltip ? 1 : 0;
  setup.variant = call.variant;

  // Names, colours, sides, morale and unit sets of the four blocks.
  auto& blocks = n.BattleArmies;
  // `blocks` is the session's own array. What is written here is also what `ReadBattleResult`
  // later takes as the soldiers sent.
  if (call.ownArmy >= 1 && call.ownArmy <= kArmies) blocks[0].name = kOwnArmyNames[call.ownArmy - 1u];
  else if (call.ownArmy == kGarrison) blocks[0].name = "Village militia";
  blocks[1].name = call.armyStyle == 1 ? "Viking army" : "Enemy army";
  switch (call.alliesMode) {
    // Mode 1: both extra blocks fight beside the lord. Mode 2: one with him, one against. Mode 3:
    // both against. Any other mode leaves them nameless on sides 2 and 3.
    case 1: blocks[2].name = blocks[3].name = "Allied army", blocks[2].side = 0, blocks[3].side = 0; break;
    case 2: blocks[2].name = "Allied army", blocks[3].name = "Enemy army", blocks[2].side = 0, blocks[3].side = 1; break;
    case 3: blocks[2].name = blocks[3].name = "Enemy army", blocks[2].side = 1, blocks[3].side = 1; break;
    default: blocks[2].name.clear(), blocks[3].name.clear(), blocks[2].side = 2, blocks[3].side = 3; break;
  }
  blocks[0].side = 0;
  blocks[1].side = 1;
  for (std::size_t k = 0; k < blocks.size(); ++k) blocks[k].colour = kBlockColours[k];
  blocks[0].morale = static_cast<Integer>(Int(s.Moral));
  blocks[1].morale = static_cast<Integer>(Int(call.enemyMorale));
  blocks[2].morale = DrawnMorale(world.rng);
  blocks[3].morale = DrawnMorale(world.rng);
  // Row `armyStyle` gives each block its unit set; a style past the last row leaves the blocks'
  // unit sets as they were.
  constexpr std::array<std::array<Byte, 4>, 6> kStyles{
      {{0, 0, 0, 0}, {0, 1, 0, 0}, {0, 1, 1, 0}, {0, 1, 1, 1}, {1, 0, 0, 0}, {1, 1, 0, 0}}};
  if (call.armyStyle < kStyles.size())
    for (std::size_t k = 0; k < blocks.size(); ++k) blocks[k].unitSet = kStyles[call.armyStyle][k];

  // The counts: the own army (or the garrison in the battle slot), the enemy,
  // and the allies when they march with the lord.
  if (call.ownArmy >= 1 && call.ownArmy <= kArmies) blocks[0].counts = InBattleOrder(OwnArmySlots(s, call.ownArmy));
  else if (call.ownArmy == kGarrison) blocks[0].counts = InBattleOrder(ForeignSlots(s.OutlawArmies, 0));
  std::array<Long, kBattleKinds> enemy{};
  if (EnemySlots(s, call.enemy, enemy)) blocks[1].counts = InBattleOrder(enemy);
  // Only allies of mode 1 get counts, taken from `s.BattleArmy`.
  if (call.alliesMode == 1) blocks[2].counts = InBattleOrder(LordArmySlots(s.BattleArmy));

  // The default `armies` of 2 sends only the lord's block and the enemy's. Blocks past the clamped
  // count are not written.
  const std::size_t count = std::clamp<std::size_t>(call.armies, kFewestBattleArmies, kMostBattleArmies);
  setup.armies.assign(blocks.begin(), blocks.begin() + static_cast<std::ptrdiff_t>(count));
  // A reduced block carries eleven kinds only; the rest stay out of both files.
  for (BattleArmyBlock& block : setup.armies)
    for (int k = block.Kinds(); k < kBattleKinds; ++k) block.counts[static_cast<std::size_t>(k)] = 0;
  return setup;
}

std::string PrepareBattle(World& world, const BattleCall& call) {
  const std::string status = StatusText(kBattleStatusRunning);
  // The status is written before the set-up. If it fails, nothing else is written and the error is
  // returned.
  if (std::string error = world.dir.WriteFile(kBattleStatusFile, std::span(reinterpret_cast<const std::uint8_t*>(status.data()), status.size()));
      !error.empty())
    return error;
  const std::vector<std::uint8_t> bytes = PackBattleSetup(BuildBattleSetup(world, call));
  if (std::string error = world.dir.WriteFile(kBattleSetupFile, bytes); !error.empty()) return error;
  // Reached only when both writes succeeded; the empty string means the battle is under way.
  world.events().BattleStarts();
  return {};
}

bool StartOfferedBattle(World& world, int kind) {
  GameState& s = world.state;
  const Byte enemy = world.session.AttackingEnemyArmy;
  BattleCall call;
  call.ownArmy = s.SelectedArmy;
  call.enemy = enemy;
  if (kind == kOfferedStormRival1 || kind == kOfferedStormRival2) {
    // The castle stage that stands gives the battlefield: "keep1" .. "castle1".
    const LordRecord& rival = kind == kOfferedStormRival1 ? s.Rival1 : s.Rival2;
    constexpr std::array<const char*, 5> kStages{"keep", "bailey", "fort", "stronghold", "castle"};
    // The first true stage names the map: a rival 1 whose first true entry is `Seat[2]` gives
    // "fort1". With no stage standing, nothing is written.
    const auto stage = std::find(rival.Seat.begin(), rival.Seat.end(), true);
    if (stage == rival.Seat.end()) return false;
    call.baseMap = std::string(kStages[static_cast<std::size_t>(stage - rival.Seat.begin())]) +
                   (kind == kOfferedStormRival1 ? "1" : "2");
    call.variant = 1;
    call.enemyMorale = rival.Moral;
    return PrepareBattle(world, call).empty();
  }
  if (kind != kOfferedFieldBattle) return false;
  ForeignArmyTable& t = s.OutlawArmies;
  // Sets the ninth and tenth foot kinds of the battle slot, after `SelectBattleArmy(s, 0)` has
  // zeroed it.
  const auto militia = [&t](Integer ninth, Integer tenth) {
    t.Soldiers[8][0] = ninth;
    t.Soldiers[9][0] = tenth;
  };
  switch (enemy) {
    case 1: case 2: case 3:
      SelectBattleArmy(s, enemy);
      // Band 1 fights on "field2", band 3 on "field4"; `MeetMarchingArmy` uses "field1".
      call.baseMap = "field" + std::to_string(enemy + 1);
      break;
    case kEnemyCountyRebels:
      SelectBattleArmy(s, 0);
      militia(s.RevoltStrength2, s.RevoltStrength1);
      call.baseMap = "village1";
      call.armyStyle = 1;
      break;
    case kEnemyRival1Rebels:
    case kEnemyRival2Rebels: {
      const Integer strength = enemy == kEnemyRival1Rebels ? s.Rival1RevoltStrength : s.Rival2RevoltStrength;
      SelectBattleArmy(s, 0);
      // Splits the strength between the two kinds: 100 gives 33 to the ninth and 67 to the tenth.
      const Integer third = static_cast<Integer>(CInt(strength / 3.0));
      militia(third, Wrap16(strength - third));
      call.baseMap = enemy == kEnemyRival1Rebels ? "village2" : "village3";
      call.armyStyle = 1;
      break;
    }
    case kEnemyCave:
      // Entries 4 and 5 of the table hold the cave's and the ruins' armies; `Victory` empties them
      // once beaten.
      SelectBattleArmy(s, 4);
      call.baseMap = "cave1";
      break;
    case kEnemyRuins:
      SelectBattleArmy(s, 5);
      call.baseMap = "ruins1";
      break;
    default: return false;
  }
  call.enemyMorale = static_cast<Single>(Int(world.rng.Next() * 30 + 20));
  return PrepareBattle(world, call).empty();
}

bool MeetMarchingArmy(World& world) {
  GameState& s = world.state;
  const Byte enemy = world.session.AttackingEnemyArmy;
  if (!HasArmy(s, s.SelectedArmy)) return false;
  // Only rival 1's armies B and C and rival 2's army B march on the map. Rival 2's morale is used
  // only for its army B.
  if (enemy != kEnemyRival1ArmyB && enemy != kEnemyRival1ArmyC && enemy != kEnemyRival2ArmyB) return false;
  BattleCall call;
  call.baseMap = "field1";
  call.ownArmy = s.SelectedArmy;
  call.enemy = enemy;
  call.enemyMorale = enemy == kEnemyRival2ArmyB ? s.Rival2.Moral : s.Rival1.Moral;
  return PrepareBattle(world, call).empty();
}

bool RaidVillage(World& world, int village) {
  GameState& s = world.state;
  if (village < 1 || village > 3 || !HasArmy(s, s.SelectedArmy)) return false;
  const Long people = village == 1 ? s.People : village == 2 ? s.Rival1.People : s.Rival2.People;
  SelectBattleArmy(s, 0);
  // Example: 1000 people give 70 to the ninth kind and 150 to the tenth.
  s.OutlawArmies.Soldiers[8][0] = Wrap16(Int(people * 7 / 100.0));
  s.OutlawArmies.Soldiers[9][0] = Wrap16(Int(people * 15 / 100.0));
  // Kept in the session so the outcome, in `Victory`'s `Raided`, burns the right village: village
  // 2 gives enemy 15.
  world.session.AttackingEnemyArmy = static_cast<Byte>(kEnemyVillage1 + village - 1);
  BattleCall call;
  call.baseMap = "village" + std::to_string(village);
  call.ownArmy = s.SelectedArmy;
  call.enemy = world.session.AttackingEnemyArmy;
  call.armyStyle = 1;
  call.enemyMorale = static_cast<Single>(Int(world.rng.Next() * 30 + 20));
  return PrepareBattle(world, call).empty();
}

Byte SiegeGate(int rival) { return rival == 1 ? kRival1GateWaypoint : 0; }

std::vector<int> ArmiesAtGate(const GameState& state, int rival) {
  std::vector<int> armies;
  const Byte gate = SiegeGate(rival);
  // Rival 2's gate is 0, so it never has armies at its gate and `StormRivalSeat` returns false for
  // it.
  if (gate == 0) return armies;
  for (int army = 1; army <= kArmies; ++army) {
    const auto a = static_cast<std::size_t>(army - 1);
    if (state.ArmyExists[a] && state.ArmyState[a] == gate) armies.push_back(army);
  }
  return armies;
}

void LaySiege(World& world, int rival) {
  GameState& s = world.state;
  const int army = s.SelectedArmy;
  // Example: 2500 soldiers give 25 hundreds, which falls under 30, so 3 seasons. An army number
  // out of range counts as 0 and gives 6.
  const Long hundreds = army >= 1 && army <= kArmies ? Int(s.ArmySize[static_cast<std::size_t>(army - 1)] / 100.0) : 0;
  const Byte seasons = hundreds <= 10 ? 6 : hundreds <= 20 ? 4 : hundreds <= 30 ? 3 : 2;
  (rival == 1 ? s.Rival1Siege : s.Rival2Siege) = seasons;
}

bool StormRivalSeat(World& world, int rival) {
  GameState& s = world.state;
  const std::vector<int> armies = ArmiesAtGate(s, rival);
  if (armies.empty()) return false;
  // The storm is fought by the lowest-numbered army at the gate, and it becomes the selected army
  // so the result is read back into it.
  s.SelectedArmy = static_cast<Byte>(armies.front());
  world.session.AttackingEnemyArmy = rival == 1 ? kEnemyRival1ArmyA : kEnemyRival2ArmyA;
  return StartOfferedBattle(world, rival == 1 ? kOfferedStormRival1 : kOfferedStormRival2);
}

}  // namespace liege
