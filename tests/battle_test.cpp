// The battle program's fight: the ground read from the map, the balance of the
// level's match-ups, the promises the result file makes to the level; and the
// battle screen that plays it back.
#include "battle/fight.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "art/sprites.hpp"
#include "battle/battle_screen.hpp"
#include "battle/hand_over.hpp"
#include "core/binary_io.hpp"
#include "frontend/front_end_files.hpp"
#include "test_support.hpp"

#include "core/new_level.hpp"

namespace liege::battle {
namespace {

using Counts = std::array<Integer, kBattleKinds>;

// Side 0 is the player's army. Its name is the one the screen tests expect in Army0Lbl. Colours
// are packed as red + 256 × green + 65536 × blue, as noted further down.
BattleArmyBlock Army(Byte side, Integer morale, Counts counts, Byte unitSet = 0) {
  BattleArmyBlock army;
  army.name = side == 0 ? "Ist Crusade" : "Enemy army";
  army.colour = side == 0 ? 0x0000FF00 : 0x000000FF;
  army.side = side;
  army.morale = morale;
  army.unitSet = unitSet;
  army.counts = counts;
  return army;
}

BattleSetup Battle(std::string base, Byte variant, std::vector<BattleArmyBlock> armies) {
  BattleSetup setup;
  setup.mapName = "\\level7\\" + base + ".cbf";
  setup.variant = variant;
  setup.armies = std::move(armies);
  return setup;
}

// The seed comes from the packed set-up bytes. The same set-up therefore always gives the same
// fight, and any change to a packed byte, morale included, gives a different one.
Fight FightOf(const BattleSetup& setup) { return FightBattle(setup, SeedOf(PackBattleSetup(setup))); }

// The level as it begins: the lord's first army and the outlaw bands, put into battle order.
struct Level7 {
  // The callback returns 0.5 on every call, so whatever NewLevelState draws from it is fixed and
  // the starting armies are the same on every run.
  GameState state = NewLevelState(1, [] { return 0.5; });

  Counts FirstArmy() const {
    Counts counts{};
    for (std::size_t k = 0; k < counts.size(); ++k)
      counts[k] = static_cast<Integer>(state.ArmySoldiers[0].Count(kBattleOrderSlots[k]));
    return counts;
  }
  // Entry 1..5 of the foreign-army table: its eleven foot counts are the army
  // record's slots 1..11.
  Counts Band(std::size_t entry) const {
    Counts counts{};
    for (std::size_t k = 0; k < counts.size(); ++k) {
      const int slot = kBattleOrderSlots[k];
      // Only slots 1 to 11 exist in the foreign-army table, stored at row slot − 1 and column
      // entry. A kind mapped to slot 3 reads Soldiers[2][entry], and kinds mapped to other slots
      // stay 0.
      if (slot >= 1 && slot <= 11) counts[k] = state.OutlawArmies.Soldiers[static_cast<std::size_t>(slot - 1)][entry];
    }
    return counts;
  }
};

Counts Plus(Counts a, const Counts& b) {
  // Adds element by element. Plus(first, kReinforcement) adds 40 archers, 30 macemen and 30
  // swordsmen, the hundred of the second balance case.
  for (std::size_t k = 0; k < a.size(); ++k) a[k] = static_cast<Integer>(a[k] + b[k]);
  return a;
}

// Rival 1's army A as he raises it on turn 22: 300 archers, 100 macemen, 97 swordsmen.
constexpr Counts kRivalArmyA{300, 0, 100, 97};
// A raised army of a thousand: archers, halberdiers, macemen, swordsmen, two-handers.
constexpr Counts kThousand{300, 100, 300, 200, 100};
constexpr Counts kFiveHundred{200, 0, 150, 150};
constexpr Counts kReinforcement{40, 0, 30, 30};
// Rival 1's army B as he raises it on turn 28: 200 archers, 100 macemen, 97
// swordsmen and five engineers.
constexpr Counts kRivalArmyB{200, 0, 100, 97, 0, 0, 0, 0, 0, 0, 5};
// The fresh troops of his army C, raised from 4000 gold.
constexpr Counts kRivalArmyC{160, 156, 238, 53, 120, 230, 120, 100, 0, 0, 5};

// The village's people called to arms: seven in a hundred with bows and
// blades, fifteen in a hundred with pikes.
Counts Levy(int people) {
  Counts counts{};
  // Integer division truncates. Levy(4000) gives 280 with bows and 600 with pikes, the figures the
  // levy captions show later. Levy(3000) gives 210 and 450.
  counts[kVillagersWithBows] = static_cast<Integer>(people * 7 / 100);
  counts[kVillagersWithPikes] = static_cast<Integer>(people * 15 / 100);
  return counts;
}
// Rebels as the revolt gathers them: a third with bows, the rest with pikes.
Counts Rebels(int strength) {
  Counts counts{};
  counts[kVillagersWithBows] = static_cast<Integer>(strength / 3);
  // Taking the pikes as strength minus the bows keeps the total exact. Rebels(70) gives 23 with
  // bows and 47 with pikes, and Rebels(870) gives 290 and 580.
  counts[kVillagersWithPikes] = static_cast<Integer>(strength - strength / 3);
  return counts;
}

// Only the map name and the variant are set, so everything else must come from them. The
// upper-case "RUINS1.CBF" with no folder still reads as ruins. "somewhere" with variant 1 reads as
// a plain field with no storm, so variant 1 alone does not set the storm flag.
TEST(Battlefield, TheMapNameTellsTheGroundTheWallsAndTheSeason) {
  const struct {
    const char* map;
    Byte variant;
    Ground ground;
    int stage, owner;
    bool winter, storm;
  } cases[] = {
      {"\\level7\\field1_low_winter.cbf", 0, Ground::Field, 0, 0, true, false},
      {"\\level7\\village2.cbf", 0, Ground::Village, 0, 0, false, false},
      {"\\level7\\cave1_low.cbf", 0, Ground::Cave, 0, 0, false, false},
      {"RUINS1.CBF", 0, Ground::Ruins, 0, 0, false, false},
      {"\\level7\\keep1.cbf", 1, Ground::Castle, 1, 1, false, true},
      {"\\level7\\fort1_winter.cbf", 1, Ground::Castle, 3, 1, true, true},
      {"\\level7\\castle2_low_winter.cbf", 1, Ground::Castle, 5, 2, true, true},
      // The lord's own seat held against a rival: a castle fought without the storm flag.
      {"\\level7\\stronghold1.cbf", 0, Ground::Castle, 4, 1, false, false},
      {"somewhere", 1, Ground::Field, 0, 0, false, false},
  };
  for (const auto& c : cases) {
    BattleSetup setup;
    setup.mapName = c.map;
    setup.variant = c.variant;
    const Battlefield field = ReadBattlefield(setup);
    // Each check streams the map name, so a failure shows which case broke.
    EXPECT_EQ(field.ground, c.ground) << c.map;
    EXPECT_EQ(field.castleStage, c.stage) << c.map;
    EXPECT_EQ(field.castleOwner, c.owner) << c.map;
    EXPECT_EQ(field.winter, c.winter) << c.map;
    EXPECT_EQ(field.storm, c.storm) << c.map;
  }
}

// Over 32 days of different morale (each a different set-up file, so a
// different seed), how often the player's side wins.
TEST(BattleBalance, TheLevelsMatchUpsEndAsALordWouldExpect) {
  const Level7 level;
  const Counts first = level.FirstArmy();
  // The first army must hold exactly 141 archers, macemen and swordsmen. The screen fixture's
  // 141-strong army is built to that figure.
  ASSERT_EQ(first[kArchers] + first[kMacemen] + first[kSwordsmen], 141);
  const Counts band = level.Band(1);
  // unitSet values. A reduced block carries no warlords or monks, and slots 8 and 9 hold village
  // folk in a reduced block, while in a full block they hold templars and paladins.
  constexpr Byte kFull = 0, kReduced = 1;
  // Levy and Rebels fill the slots that a reduced block reads as villagers. The "templars and
  // paladins" case passes the same Levy(4000) numbers in a full block, which is why it wins every
  // day.
  const struct {
    const char* what;
    const char* map;
    Byte variant;
    Counts player, enemy;
    int fewestWins, mostWins;  // of 32
    Byte playerSet = kFull, enemySet = kFull;
    Counts joined{};  // a second enemy army on the field
    // A nonzero value fixes the enemy morale for all 32 days, as in the two morale-100 cases.
    Integer enemyMorale = 0;  // 0: a different morale each day
  } cases[] = {
      {"the first army against the first band wins only sometimes", "field2", 0, first, band, 1, 14},
      {"reinforced by a hundred it wins mostly", "field2", 0, Plus(first, kReinforcement), band, 24, 32},
      {"a raised thousand beats the band clearly", "field2", 0, kThousand, band, 32, 32},
      {"the first army cannot stand against rival 1's army A", "field1", 0, first, kRivalArmyA, 0, 0},
      {"five hundred make it an even fight", "field1", 0, kFiveHundred, kRivalArmyA, 8, 28},
      {"a thousand beat army A in the field", "field1", 0, kThousand, kRivalArmyA, 30, 32},
      {"five hundred seldom take his fort", "fort1", 1, kFiveHundred, kRivalArmyA, 0, 8},
      // The village's levy against rival 1's army B: brave, but common folk.
      {"a county of 3000 loses its village", "village1", 0, Levy(3000), kRivalArmyB, 0, 4, kReduced},
      {"a county of 4000 holds its village only now and then", "village1", 0, Levy(4000), kRivalArmyB, 4, 16, kReduced},
      {"a county of 6000 mostly holds", "village1", 0, Levy(6000), kRivalArmyB, 20, 32, kReduced},
      {"army B joined by army C takes the village of 4000", "village1", 0, Levy(4000), kRivalArmyB, 0, 1, kReduced,
       kFull, kRivalArmyC},
      {"and even that of 6000", "village1", 0, Levy(6000), kRivalArmyB, 0, 2, kReduced, kFull, kRivalArmyC},
      // Rival 1 at the height of his morale, as his feasts leave him by the war.
      {"his proudest army B takes the village of 5000 more often than not", "village1", 0, Levy(5000), kRivalArmyB,
       2, 16, kReduced, kFull, {}, 100},
      {"but that of 6000 still mostly holds", "village1", 0, Levy(6000), kRivalArmyB, 18, 32, kReduced, kFull, {},
       100},
      // The same numbers as the lord's own knights would hold it every time.
      {"templars and paladins would hold it", "village1", 0, Levy(4000), kRivalArmyB, 32, 32},
      // The lord's army against rebels and villages.
      {"the first army puts down a small revolt", "village2", 0, first, Rebels(70), 30, 32, kFull, kReduced},
      {"and one twice as large", "village2", 0, first, Rebels(150), 24, 32, kFull, kReduced},
      {"but not the county's own mob", "village1", 0, first, Rebels(870), 0, 4, kFull, kReduced},
      {"which five hundred scatter", "village1", 0, kFiveHundred, Rebels(870), 28, 32, kFull, kReduced},
  };
  for (const auto& c : cases) {
    int wins = 0;
    for (int day = 0; day < 32; ++day) {
      // Player morale cycles through 25 to 40, since day % 16 runs 0 to 15. Each value occurs
      // twice in 32 days.
      const auto playerMorale = static_cast<Integer>(25 + day % 16);
      // Enemy morale ranges from 20 to 49. For example, day 5 gives 35 % 30 = 5, so 25. The stride
      // of 7 makes it change independently of the player's cycle.
      const auto enemyMorale = c.enemyMorale != 0 ? c.enemyMorale : static_cast<Integer>(20 + (day * 7) % 30);
      std::vector armies{Army(0, playerMorale, c.player, c.playerSet), Army(1, enemyMorale, c.enemy, c.enemySet)};
      // A joined army fights on the enemy side with the same morale and a full unit set.
      if (c.joined != Counts{}) armies.push_back(Army(1, enemyMorale, c.joined));
      if (FightOf(Battle(c.map, c.variant, armies)).result.won) ++wins;
    }
    // Both bounds are inclusive and count wins out of 32.
    EXPECT_GE(wins, c.fewestWins) << c.what;
    EXPECT_LE(wins, c.mostWins) << c.what;
  }
}

TEST(BattleBalance, StormingWallsCostsMoreThanTheSameBattleInTheField) {
  for (const char* castle : {"keep1", "fort1", "castle1"}) {
    // The armies are the same for both fights. Only the map and the storm variant change.
    const auto armies = std::vector{Army(0, 35, kThousand), Army(1, 40, kRivalArmyA)};
    const BattleResult field = FightOf(Battle("field1", 0, armies)).result;
    const BattleResult storm = FightOf(Battle(castle, 1, armies)).result;
    // Storming must cost the player more dead and kill fewer defenders than the same match-up in
    // the open.
    EXPECT_GT(storm.ownDead, field.ownDead) << castle;
    EXPECT_LT(storm.enemyDead, field.enemyDead) << castle;
  }
}

TEST(BattleBalance, EngineersOpenTheWallsForTheStormers) {
  Counts withEngineers = kThousand;
  withEngineers[kEngineers] = 24;
  // Each side is one seeded fight. The two set-ups differ only in the 24 engineers, which also
  // changes the seed.
  const BattleResult without = FightOf(Battle("fort1", 1, {Army(0, 35, kThousand), Army(1, 40, kRivalArmyA)})).result;
  const BattleResult with = FightOf(Battle("fort1", 1, {Army(0, 35, withEngineers), Army(1, 40, kRivalArmyA)})).result;
  EXPECT_LT(with.ownDead, without.ownDead);
}

TEST(BattleBalance, SnowSlowsTheHorsemen) {
  const Counts riders{0, 0, 0, 0, 0, 200, 60};
  const Counts foot{150, 100, 150, 100};
  const BattleResult autumn = FightOf(Battle("field1", 0, {Army(0, 40, riders), Army(1, 40, foot)})).result;
  // The winter map differs only by its "_winter" suffix, which sets the winter flag, as the
  // battlefield test shows.
  const BattleResult winter = FightOf(Battle("field1_winter", 0, {Army(0, 40, riders), Army(1, 40, foot)})).result;
  EXPECT_GT(winter.ownDead, autumn.ownDead);
  EXPECT_LT(winter.enemyDead, autumn.enemyDead);
}

TEST(BattleRounds, OnlyBowsStrikeInTheOpeningVolleys) {
  // The player brings no archers, only 200 macemen and 100 swordsmen. The enemy brings 100 archers
  // and 200 macemen. Both sides total 300.
  const Fight fight = FightOf(Battle("field1", 0, {Army(0, 40, {0, 0, 200, 100}), Army(1, 40, {100, 0, 200})}));
  // Round 0 is the opening state, so the fight needs every volley round plus at least one round
  // after them.
  ASSERT_GT(fight.rounds.size(), static_cast<std::size_t>(kVolleys + 1));
  for (int r = 1; r <= kVolleys; ++r) {
    EXPECT_EQ(fight.rounds[static_cast<std::size_t>(r)].kind, RoundKind::Volley);
    // The player has no archers: the enemy loses no one; the player does.
    EXPECT_EQ(fight.rounds[static_cast<std::size_t>(r)].armies[1].Soldiers(), 300);
  }
  // By the last volley, the enemy's archers have cut into the player's 300.
  EXPECT_LT(fight.rounds[kVolleys].armies[0].Soldiers(), 300);
  // The first round after the volleys is the first one in which the player can hurt the enemy.
  EXPECT_LT(fight.rounds[kVolleys + 1].armies[1].Soldiers(), 300);
}

TEST(BattleRounds, AWarlordAndMonksLiftAnArmysSpirit) {
  Counts plain{100, 0, 100};
  Counts led = plain;
  led[kWarlords] = 1;
  led[kMonks] = 5;
  const Spirit a = SpiritOf(Army(0, 30, plain)), b = SpiritOf(Army(0, 30, led));
  // One warlord and five monks add exactly 30 to morale. They also raise attack and lower the
  // point at which the army breaks.
  EXPECT_DOUBLE_EQ(b.morale, a.morale + 30);
  EXPECT_GT(b.attack, a.attack);
  EXPECT_LT(b.breakAt, a.breakAt);
  // A reduced block carries no warlords nor monks.
  EXPECT_DOUBLE_EQ(SpiritOf(Army(0, 30, led, 1)).morale, 30);
}

TEST(BattleResultFile, TheSameSetUpGivesTheSameResultBitForBit) {
  const BattleSetup setup = Battle("village1", 0, {Army(0, 33, kFiveHundred), Army(1, 21, kRivalArmyA)});
  const auto first = PackBattleResult(FightOf(setup).result);
  // Compares the packed result bytes, so any difference at all between two runs fails.
  EXPECT_EQ(PackBattleResult(FightOf(setup).result), first);
  // Another set-up byte is another day.
  BattleSetup other = setup;
  // musicVolume does not touch the fight, but it is a packed set-up byte, so it alone changes the
  // seed.
  other.musicVolume = 1;
  EXPECT_NE(SeedOf(PackBattleSetup(other)), SeedOf(PackBattleSetup(setup)));
}

TEST(BattleResultFile, SurvivorsAndTheDeadAddUpForEveryArmy) {
  Counts huge{};
  // Every kind is set to 32767. In the last case, two enemy armies of this size are met with
  // morales of −32768 and 32767, the extremes of the morale range.
  huge.fill(32767);
  const struct {
    const char* what;
    BattleSetup setup;
  } cases[] = {
      {"two armies", Battle("field2", 0, {Army(0, 30, kThousand), Army(1, 30, kRivalArmyA)})},
      {"an ally and two enemies",
       Battle("fort1_winter", 1,
             {Army(0, 60, kFiveHundred), Army(1, 90, kRivalArmyA), Army(0, 25, kThousand, 1), Army(1, -100, {5, 5})})},
      {"four sides", Battle("ruins1", 0, {Army(0, 1, kThousand), Army(1, 2, kFiveHundred), Army(2, 3, kRivalArmyA),
                                         Army(3, 4, kReinforcement)})},
      {"an empty army", Battle("field1", 0, {Army(0, 30, {}), Army(1, 30, {1})})},
      {"the largest counts", Battle("castle2", 1, {Army(0, 100, huge), Army(1, -32768, huge), Army(1, 32767, huge)})},
  };
  for (const auto& c : cases) {
    const Fight fight = FightOf(c.setup);
    const BattleResult& r = fight.result;
    // There is one survivor block per army sent, in the same order.
    ASSERT_EQ(r.armies.size(), c.setup.armies.size()) << c.what;
    long long own = 0, enemy = 0;
    for (std::size_t a = 0; a < r.armies.size(); ++a) {
      const BattleArmyBlock& sent = c.setup.armies[a];
      EXPECT_EQ(r.armies[a].unitSet, sent.unitSet) << c.what;
      long long dead = 0;
      for (std::size_t k = 0; k < kBattleKinds; ++k) {
        const Integer left = r.armies[a].survivors[k];
        EXPECT_GE(left, 0) << c.what;
        // Kinds at or beyond sent.Kinds() count as having sent none, so any survivor there fails
        // the check.
        EXPECT_LE(left, static_cast<int>(k) < sent.Kinds() ? sent.counts[k] : 0) << c.what << ", kind " << k;
        dead += (static_cast<int>(k) < sent.Kinds() ? sent.counts[k] : 0) - left;
      }
      // Army 0 is the player's. Only armies on a side other than army 0's count as enemies. An
      // ally on the player's side, like the reduced block in the second case, counts in neither
      // total.
      if (a == 0) own = dead;
      else if (sent.side != c.setup.armies[0].side) enemy += dead;
    }
    // The dead totals in the result stop at 32767, which the largest-counts case reaches.
    EXPECT_EQ(r.ownDead, std::min<long long>(own, 32767)) << c.what;
    EXPECT_EQ(r.enemyDead, std::min<long long>(enemy, 32767)) << c.what;
    // The player wins exactly when the winning side is army 0's side.
    EXPECT_EQ(r.won, fight.winningSide == c.setup.armies[0].side) << c.what;
    // And the file takes it back.
    EXPECT_TRUE(UnpackBattleResult(PackBattleResult(r), "Fight_out.qz").value) << c.what;
  }
}

TEST(BattleResultFile, AnArmyWithNobodyToFightKeepsTheField) {
  // Both armies are on side 0, so there is no enemy. The fight ends after the opening round with a
  // win and no dead.
  const Fight alone = FightOf(Battle("field1", 0, {Army(0, 30, kThousand), Army(0, 30, kFiveHundred)}));
  EXPECT_TRUE(alone.result.won);
  EXPECT_EQ(alone.result.ownDead, 0);
  EXPECT_EQ(alone.rounds.size(), 1u);
  // An empty player army against a single soldier loses.
  const Fight empty = FightOf(Battle("field1", 0, {Army(0, 30, {}), Army(1, 30, {1})}));
  EXPECT_FALSE(empty.result.won);
}

}  // namespace
}  // namespace liege::battle

// The battle screen, clicked without a window.
namespace liege::battle {
namespace {

// The game's texts as the battle program loads them.
TextTables GameTexts() {
  TextTables texts;
  std::vector<std::string> warnings;
  // LoadTexts returns an empty string on success. Warnings are collected but not checked here.
  EXPECT_EQ(frontend::LoadTexts(GameDir(LIEGE_TEST_GAME_DIR), texts, warnings), "");
  return texts;
}

struct ScreenFixture {
  // The player fields 60 + 50 + 31 = 141 and the enemy 60 + 90 + 20 = 170, the totals the screen
  // tests read back.
  BattleSetup setup = Battle("field2", 0, {Army(0, 30, {60, 0, 50, 31}), Army(1, 30, {60, 0, 90, 20})});
  // The fight is computed once, and every form opened from the fixture plays back the same one.
  Fight fight = FightOf(setup);
  TextTables texts = GameTexts();
  ui::Timers timers;
  int continued = 0;

  std::unique_ptr<BattleFrm> Open(bool atOnce = false) {
    auto form = std::make_unique<BattleFrm>(setup, fight, texts, timers, atOnce);
    // The callback captures the fixture, so the fixture must outlive any form it opens.
    form->onContinue = [this] { ++continued; };
    return form;
  }
  std::string Text(BattleFrm& form, const char* control) { return form[control].Utf8(); }
};

TEST(BattleScreen, PlaysTheFightBackRoundByRoundThenShowsTheOutcome) {
  ScreenFixture f;
  auto form = f.Open();
  ASSERT_GT(f.fight.rounds.size(), 3u);
  // The form opens on round 0 with the full strength of both sides, and the timer already running.
  EXPECT_EQ(form->ShownRound(), 0);
  EXPECT_EQ(f.Text(*form, "Army0Lbl"), "Ist Crusade: 141 of 141 standing, 0 fallen");
  EXPECT_FALSE(form->OutcomeShown());
  EXPECT_TRUE(f.timers.IsEnabled("BattleTimer"));

  int ticks = 0;
  // The loop stops once the outcome is shown or once Fire reports that the timer did not run.
  while (!form->OutcomeShown() && f.timers.Fire("BattleTimer")) {
    ++ticks;
    // Both camps have archers: the volleys fly both ways, then the lines clash.
    const bool volley = form->ShownRound() <= kVolleys && !form->OutcomeShown();
    EXPECT_EQ((*form)["VolleyImg"].visible, volley) << "round " << form->ShownRound();
    if (volley) {
      EXPECT_EQ((*form)["VolleyImg"].art, "battle.volley.b");
    }
    // The enemy label must show the standing count of the round on screen against its total of
    // 170.
    const int standing = f.fight.rounds[static_cast<std::size_t>(form->ShownRound())].armies[1].Soldiers();
    EXPECT_NE(f.Text(*form, "Army1Lbl").find(std::to_string(standing) + " of 170"), std::string::npos);
  }
  // One tick a round, and one more for the outcome.
  EXPECT_EQ(ticks, static_cast<int>(f.fight.rounds.size()));
  EXPECT_FALSE(f.timers.IsEnabled("BattleTimer"));
  // Continue is accepted, calls onContinue once and closes the form.
  EXPECT_EQ(form->Dispatch({ui::EventKind::Click, "ContinueBtn", 0, {}}), ui::Refusal::None);
  EXPECT_EQ(f.continued, 1);
  EXPECT_TRUE(form->Closed());
}

// The timers outlive a battle's form: a form gone never plays a round again,
// and the next form on the same timers plays its own.
TEST(BattleScreen, AFormGoneLeavesTheTimersToTheNext) {
  ScreenFixture f;
  // Destroying the form at once must disable the timer, so a later tick cannot reach the dead
  // form.
  f.Open().reset();
  EXPECT_FALSE(f.timers.IsEnabled("BattleTimer"));
  EXPECT_FALSE(f.timers.Fire("BattleTimer"));
  auto next = f.Open();
  // A new form on the same timers re-arms the timer, and its first tick shows round 1.
  ASSERT_TRUE(f.timers.Fire("BattleTimer"));
  EXPECT_EQ(next->ShownRound(), 1);
}

TEST(BattleScreen, ResolveNowShowsWhatTheResultFileSays) {
  ScreenFixture f;
  auto form = f.Open();
  // One tick first, so Resolve is tested in the middle of the playback rather than at the start.
  f.timers.Fire("BattleTimer");
  EXPECT_EQ(form->Dispatch({ui::EventKind::Click, "ResolveBtn", 0, {}}), ui::Refusal::None);
  EXPECT_TRUE(form->OutcomeShown());
  // Resolve jumps to the last round.
  EXPECT_EQ(form->ShownRound(), static_cast<int>(f.fight.rounds.size()) - 1);
  EXPECT_EQ((*form)["OutcomeFrm"].Utf8(), f.fight.result.won ? "Victory" : "Defeat");
  EXPECT_EQ(f.Text(*form, "OwnDeadLbl"), "Our dead: " + std::to_string(f.fight.result.ownDead));
  // The enemy's dead are shown against its starting total of 170.
  EXPECT_EQ(f.Text(*form, "EnemyDeadLbl"), "Enemy dead: " + std::to_string(f.fight.result.enemyDead) + " of 170");
  // The battle is decided: only Continue is left to press.
  EXPECT_EQ(form->Dispatch({ui::EventKind::Click, "FasterBtn", 0, {}}), ui::Refusal::Disabled);
}

TEST(BattleScreen, WithAutoCalculationOnlyTheOutcomeIsShown) {
  ScreenFixture f;
  // With atOnce, the outcome shows on opening, the timer is never enabled and the play controls
  // are hidden.
  auto form = f.Open(true);
  EXPECT_TRUE(form->OutcomeShown());
  EXPECT_FALSE(f.timers.IsEnabled("BattleTimer"));
  for (const char* hidden : {"ResolveBtn", "RoundLbl", "Troop0_0Img", "Troop1_2Img"})
    EXPECT_FALSE((*form)[hidden].visible) << hidden;
  // The read-outs under the field tell the end, not the start.
  EXPECT_EQ(f.Text(*form, "Army0Lbl").find("141 of 141"), std::string::npos);
}

TEST(BattleScreen, TheSpeedControlSetsThePaceWithinItsSteps) {
  ScreenFixture f;
  auto form = f.Open();
  const struct {
    const char* button;
    int speed;
    bool slowerEnabled, fasterEnabled;
  } steps[] = {
      {"FasterBtn", 2, true, true}, {"FasterBtn", 3, true, false}, {"SlowerBtn", 2, true, true},
      {"SlowerBtn", 1, true, true}, {"SlowerBtn", 0, false, true},
  };
  for (const auto& s : steps) {
    form->Dispatch({ui::EventKind::Click, s.button, 0, {}});
    EXPECT_EQ(form->Speed(), s.speed);
    // The timer's interval follows the speed, through kSpeeds indexed by the current speed.
    EXPECT_EQ(f.timers.Find("BattleTimer")->intervalMs, BattleFrm::kSpeeds[s.speed]);
    EXPECT_EQ((*form)["SlowerBtn"].enabled, s.slowerEnabled);
    EXPECT_EQ((*form)["FasterBtn"].enabled, s.fasterEnabled);
  }
}

TEST(BattleScreen, TheFieldAndTheTroopsAreNamedForThePainter) {
  BattleSetup storm;
  storm.mapName = "\\level7\\fort1_low_winter.cbf";
  storm.variant = 1;
  // The ground art name is built from the ground, the castle stage (3 for a fort), a side letter
  // chosen by the variant and the flag, and a season letter, w for winter.
  EXPECT_EQ(GroundArt(ReadBattlefield(storm), false), "battle.ground.castle.3.r.w");
  storm.variant = 0;
  EXPECT_EQ(GroundArt(ReadBattlefield(storm), true), "battle.ground.castle.3.l.w");
  storm.mapName = "cave1";
  // A bare "cave1" with no folder or extension still reads as cave ground, with stage 0 and the
  // autumn letter.
  EXPECT_EQ(GroundArt(ReadBattlefield(storm), false), "battle.ground.cave.0.n.a");
  // Long colours are red + 256 x green + 65536 x blue.
  EXPECT_EQ(TroopArt(kCavalry, 0x0000FFFF, 7, false), "battle.troop.5.ffff00.7.l");
  // 0x00FF0000 is 65536 × 255, which is blue only, giving "0000ff".
  EXPECT_EQ(BannerArt(0x00FF0000), "battle.banner.0000ff");
}

TEST(BattleScreen, AVillageLevyIsShownAsVillagersNotKnights) {
  Counts knights{};
  knights[kTemplars] = 30;
  knights[kPaladins] = 40;
  knights[kArchers] = 10;
  const BattleSetup setup =
      Battle("village1", 0, {Army(0, 30, kRivalArmyB), Army(1, 30, Levy(4000), 1), Army(1, 30, knights)});
  const Fight fight = FightOf(setup);
  ui::Timers timers;
  const TextTables texts = GameTexts();
  // Army 1 is a reduced levy of 280 with bows and 600 with pikes. Army 2 is a full block whose
  // slots 8 and 9 hold templars and paladins.
  BattleFrm form(setup, fight, texts, timers, false);
  const struct {
    const char* control;
    const char* caption;
  } cases[] = {
      {"Troop1_8Img", "Villagers with bows and blades: 280"},
      {"Troop1_9Img", "Villagers with pikes: 600"},
      {"Troop2_8Img", "Templars: 30"},
      {"Troop2_9Img", "Paladins: 40"},
  };
  for (const auto& c : cases) EXPECT_EQ(form[c.control].Utf8(), c.caption) << c.control;
  // Only the reduced block is described as a levy of villagers.
  EXPECT_NE(form["Army1InfoLbl"].Utf8().find("a levy of villagers"), std::string::npos);
  EXPECT_EQ(form["Army2InfoLbl"].Utf8().find("levy"), std::string::npos);
  // The levy's bows draw up with the archers; the templars in their place stand in the line.
  EXPECT_EQ(form["Troop1_8Img"].rect.x, form["Troop2_0Img"].rect.x);
  EXPECT_NE(form["Troop2_8Img"].rect.x, form["Troop2_0Img"].rect.x);
}

// Table 4 as a translation might have it: every entry its own number, and the
// lines with figures put them in another order.
TextTables Translated() {
  // Table 4 sits at index 3 of the size list. Each entry is filled with "T" and its own number, so
  // a caption shows which entry it came from.
  std::vector<std::u16string> entries(static_cast<std::size_t>(kTextTableSizes[3]));
  for (std::size_t n = 0; n < entries.size(); ++n)
    for (char c : "T" + std::to_string(n)) entries[n].push_back(static_cast<char16_t>(c));
  // Both lines that carry figures put their placeholders in a new order, to check that figures are
  // placed by number rather than by position.
  entries[293] = u"%4 fallen, %1 (%2/%3)";
  entries[313] = u"%2 \u00d7 %1";
  // The table is written as its entry count, then for each entry its length followed by its UTF-16
  // code units, each as an Integer.
  ByteWriter w;
  w.PutInteger(static_cast<Integer>(entries.size()));
  for (const auto& text : entries) {
    w.PutInteger(static_cast<Integer>(text.size()));
    for (char16_t code : text) w.PutInteger(static_cast<Integer>(code));
  }
  TextTables texts;
  EXPECT_EQ(texts.Load(4, w.Take(), "campaign1.loc"), "");
  return texts;
}

TEST(BattleScreen, ItsWordsComeFromTheTextsWithTheFiguresWhereTheyStand) {
  ScreenFixture f;
  // The texts are swapped before Open, so the form sees only the translated table.
  f.texts = Translated();
  auto form = f.Open();
  const struct {
    const char* control;
    const char* shown;
  } cases[] = {
      {"TitleLbl", "T262"},
      {"SpeedLbl", "T278"},
      {"SlowerBtn", "T283"},
      {"ResolveBtn", "T285"},
      {"Army0Lbl", "0 fallen, Ist Crusade (141/141)"},
      {"Troop0_0Img", "60 \u00d7 T61"},
      {"Troop1_2Img", "90 \u00d7 T62"},
  };
  for (const auto& c : cases) EXPECT_EQ(f.Text(*form, c.control), c.shown) << c.control;
}

// Each kind of field has its title; with no texts at all the screen shows
// nothing, not even stray punctuation, whatever the field and however the battle ends.
TEST(BattleScreen, TheTitleNamesTheFieldAndNoWordComesFromTheCode) {
  Counts levy{};
  levy[kArchers] = 20;
  levy[kVillagersWithBows] = 40;
  levy[kVillagersWithPikes] = 80;
  const struct {
    const char* map;
    Byte variant;
    const char* title;
  } cases[] = {
      {"field2", 0, "Battle in the open field"},
      {"village1_winter", 0, "Battle at the village, in the snow"},
      {"cave1", 0, "Battle in the cave"},
      {"ruins2", 0, "Battle in the ruins"},
      {"keep1", 1, "Storm of the keep"},
      {"fort2_low", 1, "Storm of the fort"},
      {"castle1_winter", 1, "Storm of the castle, in the snow"},
      {"bailey2", 0, "Defence of the bailey"},
      {"stronghold1", 0, "Defence of the stronghold"},
  };
  // `none` is an empty TextTables. Paired with cleared army names, it leaves the screen nothing to
  // show.
  const TextTables texts = GameTexts(), none;
  for (const auto& c : cases) {
    // The titles come from the ground, the variant and the season: storms for variant 1, defences
    // for a bailey or stronghold fought as variant 0, and ", in the snow" for winter maps.
    BattleSetup setup = Battle(c.map, c.variant, {Army(0, 30, kRivalArmyA), Army(1, 30, levy, 1)});
    const Fight fight = FightOf(setup);
    ui::Timers timers, bareTimers;
    EXPECT_EQ(BattleFrm(setup, fight, texts, timers, false)["TitleLbl"].Utf8(), c.title) << c.map;
    // Clears the army names, so the setup gives the bare form no words either.
    for (BattleArmyBlock& army : setup.armies) army.name.clear();
    BattleFrm bare(setup, fight, none, bareTimers, false);
    auto noWords = [&] {
      for (const auto& control : bare.Controls()) EXPECT_EQ(control->Utf8(), "") << c.map << " " << control->Name();
    };
    noWords();
    // Resolves the battle so the outcome controls are checked as well as the opening ones.
    bare.Dispatch({ui::EventKind::Click, "ResolveBtn", 0, {}});
    noWords();
  }
}

std::vector<std::uint8_t> PackStatus(const std::string& digit) {
  // The status file holds one digit followed by CR LF.
  const std::string text = digit + "\r\n";
  return {text.begin(), text.end()};
}

double Coverage(const art::Image& image) {
  double covered = 0;
  // Averages alpha scaled to 0 to 1, giving the share of the image that is covered.
  for (std::uint32_t px : image.pixels) covered += art::Alpha(px) / 255.0;
  return covered / static_cast<double>(image.pixels.size());
}

double Brightness(const art::Image& image) {
  double sum = 0;
  for (std::uint32_t px : image.pixels) sum += art::Red(px) + art::Green(px) + art::Blue(px);
  // Averages red, green and blue together, scaled to 0 to 1.
  return sum / (3 * 255.0 * static_cast<double>(image.pixels.size()));
}

TEST(BattleScreen, ThePainterDrawsTheFieldAndAsManySoldiersAsAsked) {
  const art::Image autumn = art::PaintSprite("battle.ground.field.0.n.a", 200, 104);
  const art::Image snow = art::PaintSprite("battle.ground.field.0.n.w", 200, 104);
  EXPECT_GT(Coverage(autumn), 0.99);
  // Snow must make the same field brighter by more than 0.2.
  EXPECT_GT(Brightness(snow), Brightness(autumn) + 0.2);
  const art::Image few = art::PaintSprite(TroopArt(kSwordsmen, 0x000000FF, 2, true), 210, 90);
  const art::Image many = art::PaintSprite(TroopArt(kSwordsmen, 0x000000FF, 20, true), 210, 90);
  // A troop name with no fields must not paint the same picture as two swordsmen.
  const art::Image unknown = art::PaintSprite("battle.troop", 210, 90);
  EXPECT_GT(Coverage(few), 0.01);
  EXPECT_GT(Coverage(many), 3 * Coverage(few));
  EXPECT_NE(few.pixels, unknown.pixels);
  // A count of zero paints nothing at all.
  EXPECT_EQ(Coverage(art::PaintSprite(TroopArt(kSwordsmen, 0x000000FF, 0, true), 210, 90)), 0);
}

// The hand-over on a scratch game directory.
TEST(BattleHandOver, TheStatusFollowsOnlyAWrittenResult) {
  test::TempDir dir;
  const GameDir game(dir.Path());
  const BattleSetup setup = Battle("field2", 0, {Army(0, 30, kFiveHundred), Army(1, 30, kRivalArmyA)});
  // The status starts at 1 before the fight.
  test::WriteBytes(dir.Path() / "Fight_in.qz", PackBattleSetup(setup));
  test::WriteText(dir.Path() / "fight_status.qz", "1\r\n");
  const SetupRead read = ReadSetup(game);
  ASSERT_TRUE(read.setup) << read.error;
  EXPECT_EQ(*read.setup, setup);
  // Seeding from the bytes as read gives the same seed as FightOf, which seeds from the packed
  // set-up.
  const BattleResult result = FightBattle(*read.setup, SeedOf(read.bytes)).result;

  // A folder where the result belongs: no result, and the status stays 1.
  std::filesystem::create_directory(dir.Path() / "Fight_out.qz");
  EXPECT_NE(WriteOutcome(game, result), "");
  EXPECT_EQ(test::ReadBytes(dir.Path() / "fight_status.qz"), PackStatus("1"));

  std::filesystem::remove(dir.Path() / "Fight_out.qz");
  EXPECT_EQ(WriteOutcome(game, result), "");
  // Once the path is free, the write succeeds and the status becomes 2. The result file then reads
  // back equal to the result.
  EXPECT_EQ(test::ReadBytes(dir.Path() / "fight_status.qz"), PackStatus("2"));
  const auto back = UnpackBattleResult(test::ReadBytes(dir.Path() / "Fight_out.qz"), "Fight_out.qz");
  ASSERT_TRUE(back.value) << back.error;
  EXPECT_EQ(*back.value, result);
}

TEST(BattleHandOver, ASetUpThatCannotBeFoughtIsRefusedWithWhereAndWhy) {
  test::TempDir dir;
  const GameDir game(dir.Path());
  // With no set-up file, the error names the file and says it is missing.
  EXPECT_NE(ReadSetup(game).error.find("Fight_in.qz: the file is missing"), std::string::npos);
  std::vector<std::uint8_t> bytes = PackBattleSetup(Battle("field2", 0, {Army(0, 30, {1}), Army(1, 30, {1})}));
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* error;
  } cases[] = {
      {"cut short", {bytes.begin(), bytes.end() - 1}, "Fight_in.qz, byte offset "},
      {"larger than any set-up", std::vector<std::uint8_t>(kBattleFileLimit + 1, 0), "Fight_in.qz"},
  };
  // Each case overwrites the same file, and reading must fail with the expected place in the
  // error.
  for (const auto& c : cases) {
    test::WriteBytes(dir.Path() / "Fight_in.qz", c.bytes);
    const SetupRead read = ReadSetup(game);
    EXPECT_FALSE(read.setup) << c.what;
    EXPECT_NE(read.error.find(c.error), std::string::npos) << c.what << ": " << read.error;
  }
}

}  // namespace
}  // namespace liege::battle
