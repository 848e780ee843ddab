#include "war/armies.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "county_screens_support.hpp"

namespace liege {
namespace {

// A county with barracks, stables, a pious people, plenty of free people and
// ten of everything in the armoury.
struct Armies : test::CountyScreens {
  void SetUp() override {
    CountyScreens::SetUp();
    s.HasBarracks = s.HasStables = true;
    s.Religion = 100;
    s.People = s.FreePeople = 5000;
    FillArmoury(10);
    s.ArmyExists = {true, false, false};
    s.ArmySize = {500, 0, 0};
    OpenRaising(game, RaisingPlace::Home);
  }
  void FillArmoury(Integer each) {
    for (Integer* store : {&s.Bows, &s.LongBows, &s.Clubs, &s.Swords, &s.Helebards, &s.TwoHands, &s.Maces, &s.Pikes,
                           &s.Crosses, &s.ChainMails, &s.Plates, &s.Shields, &s.EngineersAvailable})
      *store = each;
    s.WarlordsAvailable = static_cast<Byte>(each);
  }
  std::vector<Long> Stocks() const {
    std::vector<Long> stocks;
    for (int k = 0; k < kRaisingKits; ++k) stocks.push_back(KitStock(s, static_cast<Kit>(k)));
    return stocks;
  }
  // Adds soldiers of a type until `count` are in or a refusal stops it.
  RaiseRefusal Add(int type, int count) {
    if (const RaiseRefusal refusal = ChooseSoldierType(game, type); refusal != RaiseRefusal::None) return refusal;
    for (int k = 0; k < count; ++k)
      if (const RaiseRefusal refusal = AddSoldier(game); refusal != RaiseRefusal::None) return refusal;
    return RaiseRefusal::None;
  }
};

TEST_F(Armies, EachTypeTakesItsKitAndGivesItBackExactly) {
  const struct {
    int type;
    std::vector<Kit> kit;
    int slot;
  } cases[] = {
      {kMonk, {Kit::Cross}, 0},
      {kArcher, {Kit::Bow}, 1},
      {kMaceman, {Kit::Club}, 2},
      {kSwordsman, {Kit::Sword, Kit::Shield, Kit::Plate}, 3},
      {kHalberdier, {Kit::Helebard, Kit::ChainMail}, 4},
      {kTwoHanded, {Kit::TwoHand, Kit::ChainMail}, 5},
      {kCavalry, {Kit::Sword, Kit::ChainMail}, 6},
      {kHeavyCavalry, {Kit::Mace, Kit::Shield, Kit::Plate}, 7},
      {kChampion, {Kit::Pike, Kit::Shield, Kit::Plate}, 8},
      {kTemplar, {Kit::TwoHand, Kit::Plate}, 9},
      {kPaladin, {Kit::Sword, Kit::Plate}, 10},
      {kEngineer, {Kit::EngineerAllowance}, 13},
      {kLongbowman, {Kit::LongBow}, 11},
      {kWarlord, {Kit::WarlordAllowance}, 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    const std::vector<Long> before = Stocks();
    ASSERT_EQ(Add(c.type, 1), RaiseRefusal::None);
    std::vector<Long> taken = before;
    for (const Kit kit : c.kit) taken[static_cast<std::size_t>(kit)] -= 1;
    EXPECT_EQ(Stocks(), taken);
    EXPECT_EQ(game.session.Raising.Soldiers.Count(c.slot), 1);
    EXPECT_EQ(SoldiersChosen(game, c.type), 1);
    EXPECT_EQ(game.session.Raising.Total, 1);
    EXPECT_EQ(s.FreePeople, 5000);  // the people leave only when the army is raised
    ASSERT_TRUE(RemoveSoldier(game));
    EXPECT_EQ(Stocks(), before);
    EXPECT_EQ(game.session.Raising.Total, 0);
    EXPECT_FALSE(RemoveSoldier(game));  // none left of this type
  }
}

TEST_F(Armies, ChoosingATypeAsksForFaithAndStables) {
  const struct {
    const char* what;
    int type;
    Byte difficulty;
    Integer religion;
    bool stables, rules;
    RaiseRefusal expected;
  } cases[] = {
      {"monk, easy, pious enough", kMonk, 1, 55, true, true, RaiseRefusal::None},
      {"monk, easy, too little faith", kMonk, 1, 54, true, true, RaiseRefusal::Unheeded},
      {"monk, normal", kMonk, 2, 69, true, true, RaiseRefusal::Unheeded},
      {"monk, hard", kMonk, 3, 89, true, true, RaiseRefusal::Unheeded},
      {"monk, hard, pious enough", kMonk, 3, 90, true, true, RaiseRefusal::None},
      {"monk, rules lifted", kMonk, 3, 0, true, false, RaiseRefusal::None},
      {"cavalry, no stables", kCavalry, 2, 100, false, true, RaiseRefusal::BuildingMissing},
      {"heavy cavalry, no stables", kHeavyCavalry, 2, 100, false, true, RaiseRefusal::BuildingMissing},
      {"champion, no stables, rules lifted", kChampion, 2, 100, false, false, RaiseRefusal::None},
      {"templar, faith 50", kTemplar, 2, 50, false, true, RaiseRefusal::None},
      {"templar, faith 49, even with the rules lifted", kTemplar, 2, 49, true, false, RaiseRefusal::Unheeded},
      {"paladin, faith 49", kPaladin, 2, 49, true, true, RaiseRefusal::Unheeded},
      {"archer, nothing asked", kArcher, 3, 0, false, true, RaiseRefusal::None},
      {"no such type", 15, 2, 100, true, true, RaiseRefusal::Unheeded},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    game.session.Difficulty = c.difficulty;
    game.session.RulesActive = c.rules;
    s.Religion = c.religion;
    s.HasStables = c.stables;
    game.session.Raising.SelectedSoldierType = 0;
    EXPECT_EQ(ChooseSoldierType(game, c.type), c.expected);
    EXPECT_EQ(game.session.Raising.SelectedSoldierType, c.expected == RaiseRefusal::None ? c.type : 0);
  }
}

TEST_F(Armies, AddingStopsAtPeopleArmySizeKitAndTypeLimits) {
  const struct {
    const char* what;
    std::function<void(Armies&)> prepare;
    int type;
    int added;  // soldiers that go in before the refusal
    RaiseRefusal refusal;
  } cases[] = {
      {"a sixth monk", [](Armies&) {}, kMonk, 5, RaiseRefusal::ShortOfKit},
      {"a twenty-fifth engineer", [](Armies& a) { a.s.EngineersAvailable = 100; }, kEngineer, 24,
       RaiseRefusal::ShortOfKit},
      {"a second warlord", [](Armies&) {}, kWarlord, 1, RaiseRefusal::ShortOfKit},
      {"the last bow", [](Armies& a) { a.s.Bows = 3; }, kArcher, 3, RaiseRefusal::ShortOfKit},
      {"a swordsman without a shield", [](Armies& a) { a.s.Shields = 0; }, kSwordsman, 0, RaiseRefusal::ShortOfKit},
      {"150 free people", [](Armies& a) { a.s.FreePeople = 150; a.s.Bows = 1000; }, kArcher, 150,
       RaiseRefusal::ShortOfPeople},
      {"the 4001st soldier", [](Armies& a) { a.s.Bows = 5000; a.s.FreePeople = 9000; }, kArcher, 4000,
       RaiseRefusal::ArmyFull},
      {"no type chosen", [](Armies&) {}, 0, 0, RaiseRefusal::Unheeded},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FillArmoury(10);
    s.FreePeople = 5000;
    c.prepare(*this);
    OpenRaising(game, RaisingPlace::Home);
    if (c.type != 0) {
      ASSERT_EQ(Add(c.type, c.added), RaiseRefusal::None);
    }
    const std::vector<Long> stocks = Stocks();
    EXPECT_EQ(AddSoldier(game), c.refusal);
    EXPECT_EQ(game.session.Raising.Total, c.added);
    EXPECT_EQ(Stocks(), stocks);  // a refusal takes nothing
  }
}

TEST_F(Armies, AnArmyNeedsAHundredAndStandsWhereItWasRaised) {
  const struct {
    const char* what;
    int archers;
    RaisingPlace place;
    RaiseRefusal refusal;
    Byte waypoint;
  } cases[] = {
      {"99 soldiers", 99, RaisingPlace::Home, RaiseRefusal::TooFewSoldiers, 0},
      {"100 at home", 100, RaisingPlace::Home, RaiseRefusal::None, kMusterWaypoint},
      {"250 at the outpost", 250, RaisingPlace::Outpost, RaiseRefusal::None, kOutpostWaypoint},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    s.ArmyExists = {true, false, false};
    s.ArmySize = {500, 0, 0};
    s.ArmyState = {2, 0, 0};
    s.ArmyMoves = {0, 0, 0};
    s.ArmySoldiers[1] = {};
    s.People = s.FreePeople = 5000;
    s.Bows = 1000;
    OpenRaising(game, c.place);
    ASSERT_EQ(Add(kArcher, c.archers), RaiseRefusal::None);
    EXPECT_EQ(CreateArmy(game), c.refusal);
    if (c.refusal != RaiseRefusal::None) {
      EXPECT_FALSE(s.ArmyExists[1]);
      EXPECT_EQ(game.session.Raising.Total, c.archers);  // still on the screen
      continue;
    }
    EXPECT_TRUE(s.ArmyExists[1]);
    EXPECT_EQ(s.ArmySize[1], c.archers);
    EXPECT_EQ(s.ArmySoldiers[1].Count(1), c.archers);
    EXPECT_EQ(s.ArmySoldiers[1].Total(), c.archers);
    EXPECT_EQ(s.ArmyState[1], c.waypoint);
    EXPECT_EQ(s.ArmyMoves[1], kNewArmyMoves);
    EXPECT_EQ(s.People, 5000 - c.archers);
    EXPECT_EQ(s.FreePeople, 5000 - c.archers);
    EXPECT_EQ(s.Bows, 1000 - c.archers);
    EXPECT_EQ(game.session.Raising.Total, 0);
    EXPECT_EQ(game.session.Raising.SelectedSoldierType, 0);
    EXPECT_EQ(game.session.Raising.Soldiers, ArmySoldierCounts{});
  }
}

TEST_F(Armies, TheFirstEmptySlotTakesTheArmyAndThreeFillTheMap) {
  s.ArmySize = {500, 0, 300};
  s.ArmyExists = {true, false, true};
  EXPECT_EQ(FirstFreeArmy(s), 2);
  s.Bows = 1000;
  ASSERT_EQ(Add(kArcher, 100), RaiseRefusal::None);
  ASSERT_EQ(CreateArmy(game), RaiseRefusal::None);
  EXPECT_EQ(s.ArmySize[1], 100);
  EXPECT_EQ(FirstFreeArmy(s), 0);
  ASSERT_EQ(Add(kArcher, 100), RaiseRefusal::None);
  EXPECT_EQ(CreateArmy(game), RaiseRefusal::NoFreeArmy);
}

TEST_F(Armies, CancelGivesBackWhatTheScreenTook) {
  s.Bows = 400;
  s.Swords = 20;
  OpenRaising(game, RaisingPlace::Home);  // the screen keeps the armoury as it opens
  ASSERT_EQ(Add(kArcher, 300), RaiseRefusal::None);
  ASSERT_EQ(Add(kSwordsman, 5), RaiseRefusal::None);
  EXPECT_EQ(s.Bows, 100);
  CancelRaising(game);
  EXPECT_EQ(s.Bows, 400);
  EXPECT_EQ(s.Swords, 20);
  EXPECT_EQ(s.Shields, 10);
  EXPECT_EQ(game.session.Raising.Total, 0);
  EXPECT_EQ(s.FreePeople, 5000);
}

TEST_F(Armies, MayRaiseArmiesOnlyWithBarracksWhileTheRulesApply) {
  EXPECT_EQ(MayRaiseArmies(game), RaiseRefusal::None);
  s.HasBarracks = false;
  EXPECT_EQ(MayRaiseArmies(game), RaiseRefusal::BuildingMissing);
  game.session.RulesActive = false;
  EXPECT_EQ(MayRaiseArmies(game), RaiseRefusal::None);
}

}  // namespace
}  // namespace liege
