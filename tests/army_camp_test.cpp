/*
 * Tests the camp actions on armies: disbanding, combining two armies that share a waypoint, and
 * splitting through a screen that moves soldiers one at a time into a pending new army. Each test
 * stands armies with test::StandArmy, calls the action on the World, and checks kit stocks, people
 * counts and the per-army arrays of GameState. A refused action must leave GameState equal to a
 * copy taken before the call. Table tests call SetUp again for each case, so each case starts from
 * the fixture's state. Army numbers passed to the actions run from 1, while the state arrays index
 * from 0.
 */
#include "war/army_camp.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "army_support.hpp"
#include "test_support.hpp"
#include "war/armies.hpp"

namespace liege {
namespace {

using test::Soldiers;

// A county with no army on the map, many free people and an armoury of a
// hundred of everything.
struct ArmyCamp : testing::Test {
  test::RuleWorld t;
  // Members are initialised in declaration order, so these references must come after t to bind to
  // a constructed world.
  World& game = t.game;
  GameState& s = t.game.state;

  // Runs once per test and again at the top of most table cases. It restores only the armies,
  // people and stores set here, not fields such as HasBarracks or ArmyFacing that some cases
  // change.
  void SetUp() override {
    test::NoArmies(s);
    // Both start at 10000 so a case can expect 10000 plus the people given back, or minus those
    // kept.
    s.People = s.FreePeople = 10000;
    for (Integer* store : {&s.Bows, &s.LongBows, &s.Clubs, &s.Swords, &s.Helebards, &s.TwoHands, &s.Maces, &s.Pikes,
                           &s.Crosses, &s.ChainMails, &s.Plates, &s.Shields, &s.EngineersAvailable})
      *store = 100;
    s.WarlordsAvailable = 100;
  }
  std::vector<Long> Stocks() const {
    std::vector<Long> stocks;
    for (int k = 0; k < kRaisingKits; ++k) stocks.push_back(KitStock(s, static_cast<Kit>(k)));
    return stocks;
  }
  // Adds counts into each type's slot rather than overwriting it, so a type listed twice sums. For
  // example, joining armies with 2 and 3 monks gives 5 in the monk slot.
  static ArmySoldierCounts Counts(const Soldiers& soldiers) {
    ArmySoldierCounts counts;
    for (const auto& [type, count] : soldiers) {
      const int slot = SoldierTypeOf(type).slot;
      counts.SetCount(slot, counts.Count(slot) + count);
    }
    return counts;
  }
  // Stands army n on a waypoint with these soldiers.
  void Stand(int army, Byte waypoint, const Soldiers& soldiers, Byte moves = 2) {
    test::StandArmy(s, army, waypoint, soldiers, moves);
  }
  // Takes the 1-based army number and checks that every field a disbanded or merged army leaves
  // behind is cleared.
  void ExpectGone(int army) {
    const auto a = static_cast<std::size_t>(army - 1);
    EXPECT_FALSE(s.ArmyExists[a]);
    EXPECT_EQ(s.ArmySize[a], 0);
    EXPECT_EQ(s.ArmySoldiers[a], ArmySoldierCounts{});
    EXPECT_EQ(s.ArmyState[a], 0);
  }
  // Moves soldiers of a type into the new army, one tick each; how many went.
  int Move(int army, int type, int ticks) {
    ChooseSplitKind(game, type);
    int moved = 0;
    for (int k = 0; k < ticks; ++k) moved += MoveToNewArmy(game, army) ? 1 : 0;
    return moved;
  }
};

TEST_F(ArmyCamp, DisbandingGivesBackEachSoldiersKitAndAllButWarlordsAndLongbowmen) {
  // kitBack adds to the stocks per kit, and peopleBack is how many return to People and
  // FreePeople. In the second case, 400 soldiers less the warlord and 50 longbowmen give back 349
  // people. In the third, 5 + 24 + 40 + 31 give 100, and templars and heavy cavalry together give
  // 71 plates.
  const struct {
    const char* what;
    Soldiers soldiers;
    Byte inCastle;
    std::vector<std::pair<Kit, Long>> kitBack;
    Long peopleBack;
    Byte inCastleAfter;
  } cases[] = {
      {"300 archers", {{kArcher, 300}}, 0, {{Kit::Bow, 300}}, 300, 0},
      {"a warlord and 50 longbowmen out of 400",
       {{kWarlord, 1}, {kLongbowman, 50}, {kSwordsman, 349}},
       0,
       {{Kit::WarlordAllowance, 1}, {Kit::LongBow, 50}, {Kit::Sword, 349}, {Kit::Shield, 349}, {Kit::Plate, 349}},
       349,
       0},
      {"monks, engineers and knights from the castle",
       {{kMonk, 5}, {kEngineer, 24}, {kTemplar, 40}, {kHeavyCavalry, 31}},
       2,
       {{Kit::Cross, 5},
        {Kit::EngineerAllowance, 24},
        {Kit::TwoHand, 40},
        {Kit::Plate, 71},
        {Kit::Mace, 31},
        {Kit::Shield, 31}},
       100,
       0},
      {"another army holds the castle", {{kHalberdier, 100}}, 1, {{Kit::Helebard, 100}, {Kit::ChainMail, 100}}, 100,
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    Stand(1, 7, {{kArcher, 500}});
    Stand(2, 9, c.soldiers);
    // inCastle names the army holding the castle. Disbanding army 2 clears it when army 2 held the
    // castle, and leaves it when army 1 did.
    s.ArmyInCastle = c.inCastle;
    std::vector<Long> expected = Stocks();
    for (const auto& [kit, back] : c.kitBack) expected[static_cast<std::size_t>(kit)] += back;
    const ArmySoldierCounts first = s.ArmySoldiers[0];

    ASSERT_EQ(DisbandArmy(game, 2), CampRefusal::None);
    EXPECT_EQ(Stocks(), expected);
    EXPECT_EQ(s.People, 10000 + c.peopleBack);
    EXPECT_EQ(s.FreePeople, 10000 + c.peopleBack);
    EXPECT_EQ(s.ArmyInCastle, c.inCastleAfter);
    ExpectGone(2);
    EXPECT_TRUE(s.ArmyExists[0]);
    EXPECT_EQ(s.ArmySoldiers[0], first);
    // The disbanded slot becomes the first free one, because army 1 still stands.
    EXPECT_EQ(FirstFreeArmy(s), 2);
  }
}

TEST_F(ArmyCamp, DisbandingRefusesAnArmyNotOnTheMap) {
  // 0 and 4 are outside 1..kArmies, while 2 and 3 are in range but not standing. Every one must be
  // refused without touching the state.
  for (const int army : {0, 2, 3, 4}) {
    SCOPED_TRACE(army);
    Stand(1, 7, {{kArcher, 500}});
    const GameState before = s;
    EXPECT_EQ(DisbandArmy(game, army), CampRefusal::NoSuchArmy);
    EXPECT_EQ(s, before);
  }
}

TEST_F(ArmyCamp, DisbandingARaisedArmyGivesBackWhatRaisingTook) {
  const Soldiers everyKind = {{kMonk, 5},       {kArcher, 40},       {kMaceman, 30},  {kSwordsman, 20},
                              {kHalberdier, 10}, {kTwoHanded, 10},    {kCavalry, 10},  {kHeavyCavalry, 10},
                              {kChampion, 10},   {kTemplar, 5},       {kPaladin, 5},   {kEngineer, 24}};
  Soldiers withLeaders = everyKind;
  withLeaders.insert(withLeaders.end(), {{kWarlord, 1}, {kLongbowman, 20}});
  const struct {
    const char* what;
    Soldiers raised;
    // Warlords and longbowmen are counted here, so with a warlord and 20 longbowmen People ends at
    // 9979.
    Long peopleKept;  // who does not come home
  } cases[] = {
      {"every kind but the warlord and the longbowmen", everyKind, 0},
      {"a warlord and 20 longbowmen among them", withLeaders, 21},
      {"100 longbowmen", {{kLongbowman, 100}}, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    // The loop asserts that every listed kind can be chosen and added without a refusal, and that
    // relies on these settings.
    s.HasBarracks = s.HasStables = true;
    s.Religion = 100;
    const std::vector<Long> stocks = Stocks();
    OpenRaising(game, RaisingPlace::Home);
    for (const auto& [type, count] : c.raised) {
      ASSERT_EQ(ChooseSoldierType(game, type), RaiseRefusal::None);
      for (Long k = 0; k < count; ++k) ASSERT_EQ(AddSoldier(game), RaiseRefusal::None);
    }
    ASSERT_EQ(CreateArmy(game), RaiseRefusal::None);
    ASSERT_EQ(s.ArmySoldiers[0], Counts(c.raised));
    // This proves raising took from the stocks, so the equality after disbanding is a real round
    // trip and not trivially true.
    ASSERT_NE(Stocks(), stocks);

    ASSERT_EQ(DisbandArmy(game, 1), CampRefusal::None);
    EXPECT_EQ(Stocks(), stocks);
    EXPECT_EQ(s.People, 10000 - c.peopleKept);
    EXPECT_EQ(s.FreePeople, 10000 - c.peopleKept);
    ExpectGone(1);
  }
}

TEST_F(ArmyCamp, CombiningJoinsTheHigherNumberedArmyIntoTheLower) {
  const struct {
    const char* what;
    int a, b;
    Long sizeA, sizeB;
    Byte waypointB;
    CampRefusal expected;
  } cases[] = {
      {"2000 and 2000 make 4000", 1, 2, 2000, 2000, 12, CampRefusal::None},
      {"2000 and 2001 are too many", 1, 2, 2000, 2001, 12, CampRefusal::ArmyFull},
      {"named the other way round", 3, 1, 150, 300, 12, CampRefusal::None},
      {"armies 2 and 3", 2, 3, 100, 100, 12, CampRefusal::None},
      {"on different waypoints", 1, 3, 200, 200, 13, CampRefusal::NotTogether},
      {"the same army twice", 2, 2, 200, 200, 12, CampRefusal::NoSuchArmy},
      {"no army 4", 3, 4, 200, 200, 12, CampRefusal::NoSuchArmy},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    // Every army stands on waypoint 12 with monks and archers; army b has
    // swordsmen and a warlord instead of archers, and stands where the case says.
    for (int army = 1; army <= kArmies; ++army) Stand(army, 12, {{kMonk, 2}, {kArcher, 198}}, 3);
    const Soldiers soldiersA = {{kMonk, 2}, {kArcher, c.sizeA - 2}};
    // Army b totals sizeB: 3 monks, 1 warlord and sizeB - 4 swordsmen.
    const Soldiers soldiersB = {{kMonk, 3}, {kWarlord, 1}, {kSwordsman, c.sizeB - 4}};
    if (c.a >= 1 && c.a <= kArmies) Stand(c.a, 12, soldiersA, 3);
    // When a equals b, this is skipped so the army keeps soldiersA.
    if (c.b >= 1 && c.b <= kArmies && c.b != c.a) Stand(c.b, c.waypointB, soldiersB, 3);
    const GameState before = s;

    ASSERT_EQ(CombineArmies(game, c.a, c.b), c.expected);
    if (c.expected != CampRefusal::None) {
      EXPECT_EQ(s, before);
      continue;
    }
    // The lower number survives whichever order the caller gives. For example, (3, 1) keeps army 1
    // and clears army 3.
    const int kept = std::min(c.a, c.b);
    const auto k = static_cast<std::size_t>(kept - 1);
    Soldiers both = soldiersA;
    both.insert(both.end(), soldiersB.begin(), soldiersB.end());
    EXPECT_EQ(s.ArmySoldiers[k], Counts(both));
    EXPECT_EQ(s.ArmySize[k], c.sizeA + c.sizeB);
    // The merged army keeps waypoint 12 but has no moves left, even though both started with 3.
    EXPECT_EQ(s.ArmyMoves[k], 0);
    EXPECT_EQ(s.ArmyState[k], 12);
    EXPECT_TRUE(s.ArmyExists[k]);
    ExpectGone(std::max(c.a, c.b));
  }
}

// Only existing armies count. In the third case armies 1 and 2 share waypoint 5, but army 2 does
// not exist, so the answer is false. In the fourth case the absent army 1 is ignored, and armies 2
// and 3 on waypoint 8 give true.
TEST_F(ArmyCamp, OnlyArmiesOnOneWaypointCanBeCombined) {
  const struct {
    std::array<bool, kArmies> exists;
    std::array<Byte, kArmies> waypoints;
    bool together;
  } cases[] = {
      {{true, true, true}, {5, 6, 5}, true},
      {{true, true, true}, {5, 6, 7}, false},
      {{true, false, true}, {5, 5, 7}, false},
      {{false, true, true}, {4, 8, 8}, true},
  };
  for (const auto& c : cases) {
    for (int army = 1; army <= kArmies; ++army) {
      const auto a = static_cast<std::size_t>(army - 1);
      s.ArmyExists[a] = c.exists[a];
      s.ArmyState[a] = c.waypoints[a];
    }
    EXPECT_EQ(AnyArmiesTogether(s), c.together);
  }
}

// Each case overwrites ArmyExists and army 1's moves without calling SetUp. The last case gives
// NoSuchArmy even though every other slot is full, so the missing army is reported before the lack
// of a free slot.
TEST_F(ArmyCamp, AnArmySplitsOnlyWithAFreeSlotAndAStepLeft) {
  const struct {
    const char* what;
    std::array<bool, kArmies> exists;
    Byte moves;
    CampRefusal expected;
  } cases[] = {
      {"army 1 alone", {true, false, false}, 2, CampRefusal::None},
      {"its last step", {true, false, true}, 1, CampRefusal::None},
      {"no step left", {true, false, false}, 0, CampRefusal::NoStepsLeft},
      {"all three stand", {true, true, true}, 2, CampRefusal::NoFreeArmy},
      {"army 1 not on the map", {false, true, true}, 2, CampRefusal::NoSuchArmy},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    s.ArmyExists = c.exists;
    s.ArmyMoves[0] = c.moves;
    EXPECT_EQ(MaySplit(s, 1), c.expected);
  }
}

TEST_F(ArmyCamp, SplittingMakesTheNewArmyOfTheMovedSoldiersWhereTheOldOneStands) {
  const struct {
    const char* what;
    int source;
    Soldiers soldiers;
    Soldiers moved;
    std::array<bool, kArmies> others;  // armies standing elsewhere besides the source
    CampRefusal expected;
    // fresh is the slot the new army should take: the lowest free one. In the mixed case, army 1
    // stands elsewhere and army 3 is the source, so army 2 is taken.
    int fresh;
  } cases[] = {
      {"100 off 200", 1, {{kArcher, 200}}, {{kArcher, 100}}, {}, CampRefusal::None, 2},
      {"100 off 199", 1, {{kArcher, 199}}, {{kArcher, 100}}, {}, CampRefusal::TooFewSoldiers, 0},
      {"99 off 300", 1, {{kArcher, 300}}, {{kArcher, 99}}, {}, CampRefusal::TooFewSoldiers, 0},
      {"mixed, into the free slot between", 3,
       {{kMonk, 4}, {kSwordsman, 250}, {kWarlord, 1}, {kEngineer, 20}},
       {{kMonk, 2}, {kSwordsman, 90}, {kEngineer, 8}},
       {true, false, false}, CampRefusal::None, 2},
      {"the first slot freed by a lost army", 2, {{kMaceman, 500}}, {{kMaceman, 250}}, {false, false, true},
       CampRefusal::None, 1},
      {"all three stand", 1, {{kArcher, 500}}, {{kArcher, 200}}, {false, true, true}, CampRefusal::NoFreeArmy, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    for (int army = 1; army <= kArmies; ++army)
      if (c.others[static_cast<std::size_t>(army - 1)]) Stand(army, 30, {{kArcher, 150}});
    Stand(c.source, 17, c.soldiers, 2);
    const auto from = static_cast<std::size_t>(c.source - 1);
    // A facing that is not the default, to check that the new army copies it.
    s.ArmyFacing[from] = 3;
    OpenSplit(game);
    // Each source holds at least as many soldiers as the case moves, so every tick must succeed.
    for (const auto& [type, count] : c.moved) ASSERT_EQ(Move(c.source, type, static_cast<int>(count)), count);
    const GameState before = s;

    ASSERT_EQ(SplitArmy(game, c.source), c.expected);
    if (c.expected != CampRefusal::None) {
      EXPECT_EQ(s, before);
      EXPECT_EQ(game.session.Raising.Soldiers, Counts(c.moved));  // the screen stays open
      continue;
    }
    const auto to = static_cast<std::size_t>(c.fresh - 1);
    const ArmySoldierCounts moved = Counts(c.moved);
    EXPECT_TRUE(s.ArmyExists[to]);
    EXPECT_EQ(s.ArmySoldiers[to], moved);
    EXPECT_EQ(s.ArmySize[to], moved.Total());
    EXPECT_EQ(s.ArmyState[to], 17);
    EXPECT_EQ(s.ArmyFacing[to], 3);
    // The new army gets the source's 2 moves, while the source drops to 1.
    EXPECT_EQ(s.ArmyMoves[to], 2);
    ArmySoldierCounts left = Counts(c.soldiers);
    // The expected remainder is computed slot by slot. In the mixed case, 275 less 100 moved
    // leaves 175.
    for (int slot = 0; slot < kSoldierTypes; ++slot) left.SetCount(slot, left.Count(slot) - moved.Count(slot));
    EXPECT_EQ(s.ArmySoldiers[from], left);
    EXPECT_EQ(s.ArmySize[from], left.Total());
    EXPECT_EQ(s.ArmyState[from], 17);
    EXPECT_EQ(s.ArmyMoves[from], 1);
    EXPECT_EQ(game.session.Raising.Total, 0);
    EXPECT_EQ(game.session.Raising.Soldiers, ArmySoldierCounts{});
  }
}

TEST_F(ArmyCamp, TheSplitScreenMovesNoMoreThanTheArmyHasAndGivesBackWhatItMoved) {
  Stand(1, 17, {{kMonk, 5}, {kArcher, 150}, {kWarlord, 1}}, 2);
  const struct {
    int type;
    int tries;
    int moved;
  } cases[] = {{kArcher, 200, 150}, {kMonk, 9, 5}, {kWarlord, 3, 1}, {kCavalry, 4, 0}};
  OpenSplit(game);
  EXPECT_FALSE(MoveToNewArmy(game, 1));  // no kind chosen yet
  Long total = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(Move(1, c.type, c.tries), c.moved);
    EXPECT_EQ(SoldiersMoved(game, c.type), c.moved);
    total += c.moved;
    EXPECT_EQ(game.session.Raising.Total, total);
  }
  // Each moved soldier can be moved back once. The extra call fails once that kind's count is
  // spent, and the pending total falls back to 0 by the end.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    ChooseSplitKind(game, c.type);
    for (int k = 0; k < c.moved; ++k) EXPECT_TRUE(MoveBackToArmy(game));
    EXPECT_FALSE(MoveBackToArmy(game));
    total -= c.moved;
    EXPECT_EQ(game.session.Raising.Total, total);
  }
  EXPECT_EQ(Move(1, kArcher, 120), 120);
  CancelSplit(game);
  EXPECT_EQ(game.session.Raising.Total, 0);
  EXPECT_EQ(SoldiersMoved(game, kArcher), 0);
  EXPECT_EQ(s.ArmySoldiers[0].Count(SoldierTypeOf(kArcher).slot), 150);  // nobody left the army
}

}  // namespace
}  // namespace liege
