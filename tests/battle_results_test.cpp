// What a battle leaves behind: the survivors as the army takes them back, and
// each row of the victory and defeat tables.
#include "war/battle_results.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/msg_modes.hpp"
#include "core/new_level.hpp"
#include "core/waypoints.hpp"
#include "test_support.hpp"
#include "war/battle_handoff.hpp"

namespace liege {
namespace {

struct Outcomes : testing::Test {
  test::RuleWorld w;
  GameState& s = w.game.state;

  void Fresh(Byte enemy, Byte army = 1) {
    w.events.Clear();
    s = NewLevelState(2, w.game.rng);
    s.Level = 7;
    s.Rival1.Alive = s.Rival2.Alive = true;
    s.SelectedArmy = army;
    w.game.session.AttackingEnemyArmy = enemy;
  }
};

TEST_F(Outcomes, EachVictoryHasItsConsequence) {
  const struct {
    Byte enemy;
    std::function<void(GameState&)> before;
    std::function<bool(const GameState&)> after;
  } cases[] = {
      {2, [](GameState& g) { g.Outlaw2Present = 1; }, [](const GameState& g) { return g.Outlaw2Present == 0; }},
      {4, [](GameState& g) { g.Revolt = true; g.RevoltStrength1 = 50; },
       [](const GameState& g) { return !g.Revolt && g.RevoltStrength1 == 0 && g.RevoltStrength2 == 0; }},
      {6, [](GameState& g) { g.Rival2Revolt = true; g.Rival2RevoltStrength = 80; },
       [](const GameState& g) { return !g.Rival2Revolt && g.Rival2RevoltStrength == 0; }},
      {7, [](GameState& g) { g.Rival1Siege = 3; g.ArmyState[0] = 63; },
       [](const GameState& g) { return !g.Rival1.Alive && g.Rival1Siege == kNone && g.ArmyState[0] == 62; }},
      {8, [](GameState& g) { g.Rival1.ArmyBOn = true; g.Rival1.ArmyBState = 3; g.Rival1AssaultTimer = 2; },
       [](const GameState& g) {
         return !g.Rival1.ArmyBOn && g.Rival1.ArmyBState == 0 && g.Rival1AssaultTimer == kNone && g.Rival1.Alive;
       }},
      {12, [](GameState& g) { g.Gold = 100; g.Ore = 10; },
       [](const GameState& g) { return g.Gold == 1600 && g.Ore == 3310 && g.OutlawArmies.Soldiers[0][4] == 0; }},
      {13, [](GameState& g) { g.Gold = 0; g.Ore = 0; }, [](const GameState& g) { return g.Gold == 3000 && g.Ore == 2000; }},
      {15, [](GameState& g) { g.Rival1.People = 1000; g.Diplo = 50; g.Religion = 50; },
       [](const GameState& g) {
         return g.Village2State == 6 && g.Rival1.People == 900 && g.Diplo == 40 && g.Religion == 25;
       }},
  };
  for (const auto& c : cases) {
    Fresh(c.enemy);
    c.before(s);
    ApplyBattleOutcome(w.game, BattleReport{true, 10, 100, {}, 0});
    EXPECT_TRUE(c.after(s)) << +c.enemy;
  }
}

TEST_F(Outcomes, ADefeatCostsTheArmyTheSiegeOrTheGame) {
  // An army with nobody left is gone.
  Fresh(1);
  s.ArmySize[0] = 0;
  s.ArmySoldiers[0] = {};
  ApplyBattleOutcome(w.game, BattleReport{false, 141, 3, {}, 0});
  EXPECT_FALSE(s.ArmyExists[0]);
  EXPECT_EQ(s.ArmyState[0], 0);
  // A storm of the first rival's castle beaten back: the siege ends, the army falls back.
  Fresh(7);
  s.Rival1Siege = 0;
  s.ArmyState[0] = 63;
  ApplyBattleOutcome(w.game, BattleReport{false, 50, 3, {}, 0});
  EXPECT_EQ(s.Rival1Siege, kNone);
  EXPECT_EQ(s.ArmyState[0], 62);
  EXPECT_TRUE(s.Rival1.Alive);
  // The castle's defence lost against a storming army: the game is lost.
  Fresh(8, kGarrison);
  s.Rival1.ArmyBState = 3;
  ApplyBattleOutcome(w.game, BattleReport{false, 300, 3, {}, 0});
  EXPECT_EQ(w.Asked(), std::vector<std::string>{"MsgFrm 22 94"});
  // The garrison beaten in the village: it burns, and the people fall.
  Fresh(8, kGarrison);
  s.People = 2000;
  ApplyBattleOutcome(w.game, BattleReport{false, 300, 3, {}, 0});
  EXPECT_EQ(s.Village1State, 6);
  EXPECT_EQ(s.People, 1700);
  // A raid beaten off still costs the village's lord his people.
  Fresh(16);
  s.Rival2.People = 500;
  ApplyBattleOutcome(w.game, BattleReport{false, 20, 40, {}, 0});
  EXPECT_EQ(s.Rival2.People, 460);
  EXPECT_EQ(s.Village3State, 100);
  // The last battle of the tutorial lost: the game is lost.
  Fresh(1);
  s.TutorialStep = 49;
  ApplyBattleOutcome(w.game, BattleReport{false, 20, 40, {}, 0});
  EXPECT_EQ(w.Asked(), std::vector<std::string>{"MsgFrm 22 94"});
}

}  // namespace
}  // namespace liege

namespace liege {
namespace {

TEST(BattleSurvivors, TheArmyTakesBackWhoCameHomeAndKeepsWhoStayed) {
  test::TestGame t;
  Game& game = t.game;
  ASSERT_FALSE(StartLevel(game, [] {}).ended);
  GameState& s = game.state;
  s.SelectedArmy = 1;
  s.ArmySoldiers[0] = {};
  s.ArmySoldiers[0].SetCount(1, 100);   // archers
  s.ArmySoldiers[0].SetCount(13, 30);   // engineers: 24 go to the battle
  s.ArmySize[0] = 130;
  s.ArmyMoves[0] = 2;
  s.Moral = 50;
  BattleArmyBlock sent;
  sent.counts[0] = 100;
  sent.counts[10] = 24;
  game.session.BattleArmies[0] = sent;
  // 90 archers and 30 engineers back: six more engineers than went count as the 24 sent.
  BattleResult result;
  result.won = false;
  result.ownDead = 10;
  result.armies = {BattleResultBlock{0, {90, 0, 0, 0, 0, 0, 0, 0, 0, 0, 30}}, BattleResultBlock{}};
  const auto bytes = PackBattleResult(result);
  ASSERT_EQ(game.dir.WriteFile(kBattleResultFile, bytes), "");
  const BattleResultRead read = ReadBattleResult(game);
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(s.ArmySoldiers[0].Count(1), 90);
  EXPECT_EQ(s.ArmySoldiers[0].Count(13), 30);  // 24 back, and the 6 who stayed behind
  EXPECT_EQ(s.ArmySize[0], 120);
  EXPECT_EQ(s.ArmyMoves[0], 1);
  EXPECT_FLOAT_EQ(s.Moral, 35);
  EXPECT_EQ(read.report.plunder, (std::array<Long, 4>{}));
}

// The lord's siege of a rival's castle, season by season: it counts down
// while an army stands at the gate, offers the storm when it has run out (and
// again each season it is declined), and ends with no army left at the gate
// or no lord left to besiege.
TEST(Sieges, CountDownThenOfferTheStorm) {
  struct Case {
    const char* what;
    Byte siege;
    bool atGate;
    bool rivalAlive;
    Byte after;
    std::vector<std::string> asked;
  };
  const Case cases[] = {
      {"under way", 3, true, true, 2, {}},
      {"the last season", 1, true, true, 0, {"MsgFrm 14 139"}},
      {"the storm declined last season", 0, true, true, 0, {"MsgFrm 14 139"}},
      {"nobody left at the gate", 3, false, true, kNone, {}},
      {"the lord already beaten", 3, true, false, kNone, {}},
      {"no siege", kNone, true, true, kNone, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::RuleWorld w;
    GameState& s = w.game.state;
    s.Rival1Siege = c.siege;
    s.Rival1.Alive = c.rivalAlive;
    s.ArmyExists = {true, false, false};
    s.ArmyState = {static_cast<Byte>(c.atGate ? kRival1GateWaypoint : 20), 0, 0};
    AdvanceSieges(w.game);
    EXPECT_EQ(s.Rival1Siege, c.after);
    EXPECT_EQ(w.Asked(), c.asked);
  }
}

}  // namespace
}  // namespace liege
