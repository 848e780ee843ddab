// How a battle is fought: the armies of the set-up meet on the field the map
// names, and a few rounds of blows decide it.
//
// The fight is a pure function of the set-up and a seed; the battle program
// takes the seed from the set-up file's bytes, so the same set-up always ends
// the same way. Every round is kept, so the battle screen can play it back.
//
// A round, in short:
// - The first two rounds are volleys: only archers and longbowmen strike.
// - Then the lines meet. Every soldier kind strikes, the fastest first: each
//   speed in turn, from cavalry (12) down to engineers and warlords (3), deals
//   its blows to what is left of the enemy at that moment.
// - A kind's blows are soldiers x attack x the army's spirit (its morale, a
//   warlord) x the side's luck this round. They fall on the enemy kinds in
//   proportion to their numbers (archers, monks, engineers and warlords stand
//   behind the line and take half a share), and each kind loses one soldier
//   for every (1 + defence / 3) of blows; walls and monks make that more.
// - An army whose soldiers fall below what its morale bears breaks and leaves
//   the field with what is left. The battle ends when only one side stands.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/battle_files.hpp"

namespace liege::battle {

// The soldier kinds in battle order, the order of the battle files.
enum SoldierKind : int {
  kArchers = 0,
  kHalberdiers,
  kMacemen,
  kSwordsmen,
  kTwoHanders,
  kCavalry,
  kHeavyCavalry,
  kChampions,
  kTemplars,
  kPaladins,
  kEngineers,
  kLongbowmen,
  kWarlords,
  kMonks,
};

// A kind's fighting figures, as the army screen shows them.
struct KindFigures {
  int nameText;        // its name on the battle screen: an entry of text table 4
  double attack;
  double defence;
  double speed;
  bool ranged;         // shoots in the volleys
  bool behindLine;     // stands behind the fighting line
};
const KindFigures& FiguresOf(int kind);

// A block of the reduced set is a levy of common folk: the village's people
// defending their homes, or rebels. Its ninth and tenth places hold villagers
// with whatever they could lay hands on, not templars and paladins; every
// other kind fights as it always does.
bool IsLevy(const BattleArmyBlock& army);
const KindFigures& FiguresIn(const BattleArmyBlock& army, int kind);
inline constexpr int kVillagersWithBows = kTemplars;  // seven in a hundred of the people
inline constexpr int kVillagersWithPikes = kPaladins;  // fifteen in a hundred

// What the map name says about the ground.
enum class Ground { Field, Village, Cave, Ruins, Castle };

struct Battlefield {
  Ground ground = Ground::Field;
  int castleStage = 0;    // 1 keep, 2 bailey, 3 fort, 4 stronghold, 5 castle; 0 no walls
  int castleOwner = 0;    // 1 or 2: the map of that computer lord's seat
  bool winter = false;
  bool storm = false;     // the player's side storms the walls; otherwise it holds them
  std::string base;       // "field2", "fort1": the map's own name
};

// Reads the ground from the map name ("\level7\fort1_low_winter.cbf") and the
// battle variant. An unknown name is an open field.
Battlefield ReadBattlefield(const BattleSetup& setup);

// How the walls of a castle stage multiply the defenders' toughness.
double WallFactor(int castleStage);

// One army at the end of a round.
struct ArmyRound {
  std::array<double, kBattleKinds> alive{};
  bool broken = false;  // fled the field; its soldiers live
  int Soldiers() const;  // rounded, as shown
};

enum class RoundKind { Start, Volley, Melee };

struct FightRound {
  int number = 0;  // 0: the armies drawn up
  RoundKind kind = RoundKind::Start;
  std::vector<ArmyRound> armies;
};

struct Fight {
  Battlefield field;
  std::vector<FightRound> rounds;  // rounds[0] is the start
  int winningSide = -1;            // the side byte of the winners
  BattleResult result;
};

// The seed a set-up file gives: the same bytes, the same battle.
std::uint64_t SeedOf(std::span<const std::uint8_t> setupBytes);

// Fights the battle. Survivors never exceed the soldiers sent, nor fall below 0.
Fight FightBattle(const BattleSetup& setup, std::uint64_t seed);

// Rounds of blows at most; then the side holding the greater share of its
// strength wins (the wall holders on a tie).
inline constexpr int kMostRounds = 24;
inline constexpr int kVolleys = 2;

// A kind's soldiers left, rounded as the result file holds them: never below
// nothing, never more than were sent.
Integer Survivors(double alive, Integer sent);

// An army's spirit: its morale with a warlord's and the monks' share, and what
// that makes of its blows and of the losses it bears before it breaks.
struct Spirit {
  double morale = 0;
  double attack = 1;    // multiplies every blow of the army
  double breakAt = 0.5; // the army breaks below this share of its soldiers
};
Spirit SpiritOf(const BattleArmyBlock& army);

}  // namespace liege::battle
