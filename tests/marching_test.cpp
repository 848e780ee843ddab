// Marching: where an army may walk, its steps for the season, the walk and
// its refusals, the way the army faces, and the castle gate.
#include "war/marching.hpp"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/waypoints.hpp"
#include "county_screens_support.hpp"

namespace liege {
namespace {

// A county on the shipped map with army 1 of 300 soldiers at the muster
// field, three steps to go, and no rival at the gates.
struct Marching : test::County {
  void SetUp() override {
    County::SetUp();
    Reset();
  }
  void Reset() {
    s.ArmyExists = {true, false, false};
    s.ArmySize = {300, 0, 0};
    s.ArmyState = {2, 0, 0};
    s.ArmyMoves = {3, 0, 0};
    s.ArmyInCastle = 0;
    s.HasKeep = s.HasBailey = s.HasFort = s.HasStronghold = s.HasCastle = false;
    s.Rival1AssaultTimer = s.Rival2AssaultTimer = kNone;
  }
};

// The step of each direction code on the map, in map units (x, y).
constexpr std::array<std::array<int, 2>, 9> kStep{{{0, 0}, {-2, 1}, {2, 1}, {0, 1}, {0, -1}, {-2, -1}, {2, -1}, {-1, 0}, {1, 0}}};

TEST(MarchingMoves, MoraleGivesOneTwoOrThreeSteps) {
  const std::array<std::pair<Single, Byte>, 7> cases{
      {{-5, 1}, {0, 1}, {49.99f, 1}, {50, 2}, {74.99f, 2}, {75, 3}, {100, 3}}};
  for (const auto& [moral, moves] : cases) EXPECT_EQ(MovesFor(moral), moves) << moral;
}

TEST_F(Marching, AnArmyMayWalkToTheNeighboursOfItsWaypoint) {
  const struct {
    Byte at, moves;
    bool keep;
    Byte inCastle;
    std::vector<int> targets;
  } cases[] = {
      {20, 1, false, 0, {19, 21, 29, 42}},
      {7, 1, false, 0, {6, 8, 13}},
      {53, 1, false, 0, {52, 54, 56}},
      {12, 1, false, 0, {11}},
      {63, 1, false, 0, {62}},
      {2, 1, false, 0, {3}},     // no castle level stands: the gate is shut
      {2, 1, true, 0, {1, 3}},   // the keep opens it
      {2, 1, true, 2, {3}},      // another army is inside
      {20, 0, false, 0, {}},     // no steps left
  };
  for (const auto& c : cases) {
    s.ArmyState[0] = c.at;
    s.ArmyMoves[0] = c.moves;
    s.HasKeep = c.keep;
    s.ArmyInCastle = c.inCastle;
    if (c.inCastle) s.ArmyExists[static_cast<std::size_t>(c.inCastle - 1)] = true;
    EXPECT_EQ(WalkTargets(s, 1), c.targets) << int{c.at};
  }
  s.ArmyInCastle = 1;
  EXPECT_TRUE(WalkTargets(s, 1).empty());
  EXPECT_TRUE(WalkTargets(s, 3).empty());  // army 3 is not raised
  EXPECT_TRUE(WalkTargets(s, 0).empty());
}

TEST_F(Marching, EachWaypointCostsOneStep) {
  s.ArmyMoves[0] = 6;
  s.SelectedArmy = 2;
  s.ArmyExists[1] = true;
  const std::vector<int> road{3, 4, 5, 6, 7, 13};
  int left = 6;
  for (int waypoint : road) {
    ASSERT_EQ(WalkArmy(game, 1, waypoint), WalkRefusal::None) << waypoint;
    EXPECT_EQ(s.ArmyState[0], waypoint);
    EXPECT_EQ(s.ArmyMoves[0], --left);
    EXPECT_EQ(s.SelectedArmy, 1);
  }
  EXPECT_EQ(WalkArmy(game, 1, 14), WalkRefusal::NoMovesLeft);
  EXPECT_EQ(kNoMovesLeftText, 25);
  EXPECT_EQ(s.ArmyState[0], 13);
}

TEST_F(Marching, ARefusedWalkChangesNothing) {
  const struct {
    int army, target;
    Byte moves, inCastle;
    WalkRefusal refusal;
  } cases[] = {
      {1, 3, 0, 0, WalkRefusal::NoMovesLeft}, {1, 4, 3, 0, WalkRefusal::NotATarget},
      {1, 2, 3, 0, WalkRefusal::NotATarget},  {1, 47, 3, 0, WalkRefusal::NotATarget},
      {2, 3, 3, 0, WalkRefusal::NoSuchArmy},  {0, 3, 3, 0, WalkRefusal::NoSuchArmy},
      {4, 3, 3, 0, WalkRefusal::NoSuchArmy},  {1, 2, 3, 1, WalkRefusal::InCastle},
      {1, 1, 3, 0, WalkRefusal::NotATarget},  // no castle level: the gate is shut
  };
  for (const auto& c : cases) {
    Reset();
    s.ArmyMoves[0] = c.moves;
    s.ArmyInCastle = c.inCastle;
    if (c.inCastle) s.ArmyState[0] = kCastleGate;
    const GameState before = s;
    EXPECT_EQ(WalkArmy(game, c.army, c.target), c.refusal) << c.army << " -> " << c.target;
    EXPECT_EQ(s, before) << c.army << " -> " << c.target;
  }
}

TEST_F(Marching, TheCastleTakesAsManyAsItsLevelHolds) {
  const struct {
    bool GameState::*level;
    Integer size;
    Byte assault1, assault2;
    WalkRefusal refusal;
  } cases[] = {
      {&GameState::HasKeep, 400, kNone, kNone, WalkRefusal::None},
      {&GameState::HasKeep, 401, kNone, kNone, WalkRefusal::CastleTooSmall},
      {&GameState::HasBailey, 600, kNone, kNone, WalkRefusal::None},
      {&GameState::HasBailey, 601, kNone, kNone, WalkRefusal::CastleTooSmall},
      {&GameState::HasFort, 701, kNone, kNone, WalkRefusal::CastleTooSmall},
      {&GameState::HasStronghold, 1500, kNone, kNone, WalkRefusal::None},
      {&GameState::HasCastle, 1100, kNone, kNone, WalkRefusal::None},
      {&GameState::HasCastle, 1101, kNone, kNone, WalkRefusal::CastleTooSmall},
      {&GameState::HasKeep, 100, 3, kNone, WalkRefusal::CastleBesieged},
      {&GameState::HasCastle, 100, kNone, 0, WalkRefusal::CastleBesieged},
  };
  for (const auto& c : cases) {
    Reset();
    s.*c.level = true;
    s.ArmySize[0] = c.size;
    s.Rival1AssaultTimer = c.assault1;
    s.Rival2AssaultTimer = c.assault2;
    const GameState before = s;
    ASSERT_EQ(WalkArmy(game, 1, kCastleGate), c.refusal) << c.size;
    if (c.refusal != WalkRefusal::None) {
      EXPECT_EQ(s, before) << c.size;
      continue;
    }
    EXPECT_EQ(s.ArmyInCastle, 1);
    EXPECT_EQ(s.ArmyState[0], kCastleGate);
    EXPECT_EQ(s.ArmyMoves[0], 2);
  }
}

// On our map the army turns toward where it walks, on every road both ways;
// the road's own code stands wherever its walk would end on the target.
TEST_F(Marching, TheArmyFacesWhereItWalks) {
  const MapLayout& map = game.session.Map;
  for (int from : Waypoints())
    for (int to : WaypointNeighbours(from)) {
      const std::size_t code = WalkFacing(map, from, to, 8);
      ASSERT_TRUE(code >= 1 && code <= 8) << from << " -> " << to;
      const MapPoint a = map.WaypointCentre(from), b = map.WaypointCentre(to);
      const double along = (b.x - a.x) * kStep[code][0] + (b.y - a.y) * kStep[code][1];
      EXPECT_GT(along, 0) << from << " -> " << to << " facing " << code;
    }
  // Without pictures the roads' codes stand, and the rival's gate keeps the last one.
  const MapLayout bare;
  const struct {
    int from, to;
    Byte previous, code;
  } cases[] = {{3, 2, 1, 5}, {2, 3, 1, 2}, {20, 21, 1, 6}, {62, 63, 8, 8}, {62, 63, 3, 3}};
  for (const auto& c : cases) EXPECT_EQ(WalkFacing(bare, c.from, c.to, c.previous), c.code) << c.from << " -> " << c.to;
}

// A road whose code ends exactly on the next waypoint keeps that code.
TEST_F(Marching, AnExactRoadKeepsItsCode) {
  MapLayout map;
  const auto place = [&](int waypoint, int x, int y) { map.images[WaypointImageName(waypoint)] = {x, y, 20, 20}; };
  place(7, 100, 100);
  place(13, 140, 120);  // 20 ticks of code 2, each down one and right two
  place(8, 60, 300);    // from 7, code 6 would never reach it
  EXPECT_EQ(WalkFacing(map, 7, 13, 5), 2);
  EXPECT_EQ(WalkFacing(map, 7, 8, 5), 3);
}

}  // namespace
}  // namespace liege
