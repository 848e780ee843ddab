// The events of the county's roads: what each waypoint holds, which ones
// stop the army, and which happen only once.
#include "war/waypoint_events.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/msg_modes.hpp"
#include "core/new_level.hpp"
#include "test_support.hpp"
#include "war/armies.hpp"

namespace liege {
namespace {

// Army 1 of 300 archers with three steps; each march sets it on the road's start.
struct Roads : testing::Test {
  // The rule world each case reads back: its game state, its session and the questions posted as
  // events; s is the state, so the cases can set the county in place.
  test::RuleWorld w;
  GameState& s = w.game.state;

  // A new county again, nothing asked yet.
  void Fresh() {
    // Events are cleared first so that Asked() reports only this case's questions; the state is
    // then replaced whole by a new level's state built from the world's rng, which throws away
    // every claim, flag and army an earlier case left behind.
    w.events.Clear();
    s = NewLevelState(2, w.game.rng);
    s.Level = 7;
    // Several cases judge their outcome by which enemy army this names, so a leftover from the
    // previous case must not count.
    w.game.session.AttackingEnemyArmy = 0;
    // The new state replaced army 1 too, so it is set up again at waypoint 2.
    Stand(2);
  }
  // Each test starts with army 1 at waypoint 2, whether or not it later calls Fresh.
  void SetUp() override { Stand(2); }

  // Makes army 1 the only army, holding just archers; ArmySize is set to the same count as the
  // soldiers so the two agree. For example, Stand(34, 3900) puts 3900 archers at waypoint 34 with
  // three moves.
  void Stand(int at, Long archers = 300) {
    s.ArmyExists = {true, false, false};
    s.ArmySoldiers[0] = {};
    s.ArmySoldiers[0].SetCount(SoldierTypeOf(kArcher).slot, archers);
    s.ArmySize = {static_cast<Integer>(archers), 0, 0};
    s.ArmyState = {static_cast<Byte>(at), 0, 0};
    s.ArmyMoves = {3, 0, 0};
  }
  // Walks army 1 from `from` onto `to`; true when it set out.
  bool March(int from, int to) {
    // Moves are refilled to 3 on every march, so a case can walk the same road twice and the count
    // after it tells a walk (2) from a held army (3).
    s.ArmyState[0] = static_cast<Byte>(from);
    s.ArmyMoves[0] = 3;
    bool walked = false;
    // Every march here must be accepted; an event that holds the army still returns None, and only
    // `walked` tells that it stayed.
    EXPECT_EQ(MarchArmy(w.game, 1, to, walked), WalkRefusal::None) << from << " -> " << to;
    return walked;
  }
};

// Each case sets up the county with `before`, marches one road, then checks whether the army
// moved, the questions asked in order, and what `after` finds in the state and session.
TEST_F(Roads, EachWaypointEventDoesWhatItsRoadHolds) {
  const struct {
    const char* what;
    int from, to;
    std::function<void(GameState&)> before;
    bool walks;
    std::vector<std::string> asked;
    std::function<bool(const GameState&, const Session&)> after;
  } cases[] = {
      {"county rebels bar the road", 3, 4, [](GameState& g) { g.Revolt = true; }, false, {"MsgFrm 11 117"},
       [](const GameState&, const Session& n) { return n.AttackingEnemyArmy == kCountyRebels; }},
      {"no rebels, an ordinary step", 3, 4, [](GameState& g) { g.Revolt = false; }, true, {},
       [](const GameState&, const Session&) { return true; }},
      {"the outlaws of the pass", 17, 18, [](GameState& g) { g.Outlaw1Present = 1; }, false, {"MsgFrm 11 117"},
       [](const GameState&, const Session& n) { return n.AttackingEnemyArmy == kOutlawBand1; }},
      {"the rival's rebels at his village", 57, 56, [](GameState& g) { g.Rival1Revolt = true; }, false,
       {"MsgFrm 11 117"}, [](const GameState& g, const Session& n) {
         return n.AttackingEnemyArmy == kRival1Rebels && g.Village2State == 100;
       }},
      {"the rival's village is taken", 57, 56, [](GameState& g) { g.Rival1Revolt = false; g.Gold = 1000; }, true, {},
       [](const GameState& g, const Session&) {
         return g.Village2State == 200 && g.Gold == 1150 && g.Wood >= 230;
       }},
      {"the hill battlefield is claimed", 11, 12, [](GameState& g) { g.SiteOwner[kHBattlefield] = kOwnerRival1; },
       true, {}, [](const GameState& g, const Session&) { return g.SiteOwner[kHBattlefield] == kOwnerPlayer; }},
      {"the great chapel is claimed", 27, 28, [](GameState&) {}, true, {},
       [](const GameState& g, const Session&) { return g.SiteOwner[kGChapel] == kOwnerPlayer; }},
      {"the cross is claimed", 40, 41, [](GameState& g) { g.SiteOwner[kCross] = kOwnerRival2; }, true, {},
       [](const GameState& g, const Session&) { return g.SiteOwner[kCross] == kOwnerPlayer; }},
      {"the outpost is held", 18, 19, [](GameState& g) { g.Outlaw1Present = 0; }, true, {},
       [](const GameState& g, const Session&) { return g.OutpostOwner == kPlayerHoldsOutpost; }},
      {"windmill 2 is taken", 54, 55, [](GameState&) {}, true, {},
       [](const GameState& g, const Session&) { return g.Windmill2State == 200; }},
      {"the rival yields: his last army is gone", 62, 63, [](GameState& g) { g.Rival1.Alive = true; g.Rival1.ArmyAOn = false; },
       true, {"TipsFrm"}, [](const GameState& g, const Session&) { return !g.Rival1.Alive; }},
      {"his army stands: the siege is offered", 62, 63, [](GameState& g) { g.Rival1.Alive = true; g.Rival1.ArmyAOn = true; },
       false, {"MsgFrm 12 117"}, [](const GameState& g, const Session&) { return g.Rival1.Alive; }},
      {"a siege under way: an ordinary step", 62, 63,
       [](GameState& g) { g.Rival1.Alive = true; g.Rival1.ArmyAOn = true; g.Rival1Siege = 30; }, true, {},
       [](const GameState& g, const Session&) { return g.Rival1.Alive; }},
  };
  for (const auto& c : cases) {
    // A fresh county per case, so a site claimed or a flag set by one case cannot change the next.
    Fresh();
    c.before(s);
    const bool walked = March(c.from, c.to);
    EXPECT_EQ(walked, c.walks) << c.what;
    EXPECT_EQ(w.Asked(), c.asked) << c.what;
    EXPECT_TRUE(c.after(s, w.game.session)) << c.what;
    // A held army stays where it stood with its step; a walk costs one.
    EXPECT_EQ(s.ArmyState[0], walked ? c.to : c.from) << c.what;
    // A held army keeps both its waypoint and its move: the check for 3 shows the event costs
    // nothing when it stops the army.
    EXPECT_EQ(s.ArmyMoves[0], walked ? 2 : 3) << c.what;
  }
}

// The cases mark the bands of the draw: below 0.25 relics, from 0.25 the banner, from 0.5 gold,
// each with its own message mode and text.
TEST_F(Roads, AChestGivesOneOfThreeFindsOnce) {
  const struct {
    double draw;
    int mode, text;
  } cases[] = {{0.0, kMsgChestRelics, 119},  {0.245, kMsgChestRelics, 119}, {0.25, kMsgChestBanner, 120},
               {0.495, kMsgChestBanner, 120}, {0.5, kMsgChestGold, 121},   {0.999, kMsgChestGold, 121}};
  for (const auto& c : cases) {
    Fresh();
    w.game.rng = Rng::Scripted({c.draw});
    EXPECT_TRUE(March(8, 9));
    const std::vector<std::string> once{"MsgFrm " + std::to_string(c.mode) + " " + std::to_string(c.text)};
    // Asked() keeps every question since Fresh, so after the second march the same single-entry
    // list proves that no new question was posted.
    EXPECT_EQ(w.Asked(), once) << c.draw;
    EXPECT_EQ(s.Chest1Flag, 2);
    // Back and onto the chest's waypoint again: an ordinary step.
    EXPECT_TRUE(March(8, 9));
    EXPECT_EQ(w.Asked(), once) << c.draw;
  }
  // The second chest lies between waypoints 22 and 23 and is marked found the same way.
  EXPECT_TRUE(March(22, 23));
  EXPECT_EQ(s.Chest2Flag, 2);
}

TEST_F(Roads, AlliesJoinOnceAndNeverOverfillTheArmy) {
  // The first allies: 50..349 archers and 50..149 swordsmen.
  Stand(5);
  w.game.rng = Rng::Scripted({0.5, 0.5});
  EXPECT_TRUE(March(5, 6));
  EXPECT_EQ(s.ArmySoldiers[0].Count(SoldierTypeOf(kArcher).slot), 300 + 200);
  EXPECT_EQ(s.ArmySoldiers[0].Count(SoldierTypeOf(kSwordsman).slot), 100);
  EXPECT_EQ(s.ArmySize[0], 600);
  EXPECT_FALSE(s.MissionTarget1Open);
  // The mission target is closed, so a second walk onto the same waypoint adds nobody.
  EXPECT_TRUE(March(5, 6));
  EXPECT_EQ(s.ArmySize[0], 600);

  // The second: 50..249 cavalry, 30..129 paladins, as many as the army holds.
  Stand(34, 3900);
  w.game.rng = Rng::Scripted({0.0, 0.999});
  bool walked = false;
  ASSERT_EQ(MarchArmy(w.game, 1, 35, walked), WalkRefusal::None);
  EXPECT_EQ(s.ArmySoldiers[0].Count(SoldierTypeOf(kCavalry).slot), 50);
  EXPECT_EQ(s.ArmySoldiers[0].Count(SoldierTypeOf(kPaladin).slot), 50);
  EXPECT_EQ(s.ArmySize[0], kLargestArmy);
  EXPECT_EQ(s.ArmySoldiers[0].Total(), kLargestArmy);
  EXPECT_FALSE(s.MissionTarget2Open);
}

// Claiming the cross, the scout's target 3, ends his mission at once: his turns and target are
// cleared.
TEST_F(Roads, AnArmyClaimingTheScoutsSiteEndsHisMission) {
  s.SiteOwner[kCross] = kOwnerRival2;
  s.ScoutTurnsLeft = 3;
  s.ScoutTarget = 3;  // the cross
  EXPECT_TRUE(March(40, 41));
  EXPECT_EQ(s.ScoutTurnsLeft, kNone);
  EXPECT_EQ(s.ScoutTarget, 0);
}

TEST_F(Roads, ARefusedWalkRunsNoEvent) {
  Stand(8);
  s.ArmyMoves[0] = 0;
  // walked is preset to true to show that a refused walk writes false into it.
  bool walked = true;
  EXPECT_EQ(MarchArmy(w.game, 1, 9, walked), WalkRefusal::NoMovesLeft);
  EXPECT_FALSE(walked);
  // Chest1Flag still 1: the chest's event did not run, and nothing was asked.
  EXPECT_EQ(s.Chest1Flag, 1);
  EXPECT_TRUE(w.Asked().empty());
}

}  // namespace
}  // namespace liege
