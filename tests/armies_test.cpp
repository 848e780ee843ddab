/*
 * Tests of raising an army and of the army screen that does it. A raising session in
 * game.session.Raising collects chosen soldiers. Each added soldier takes its kit from the armoury
 * stocks at once, and removing it or cancelling the session puts the kit back. CreateArmy turns a
 * session of at least 100 soldiers into an army in the first free slot, where the free people
 * leave and the session empties. The screen tests drive the same path by clicks and by firing the
 * up and down repeat timers that a held button enables.
 */
#include "war/armies.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "county_screens_support.hpp"
#include "screens/war/army_screen.hpp"

namespace liege {
namespace {

// A county with barracks, stables, a pious people, plenty of free people and
// ten of everything in the armoury, and the army screen at hand.
struct Armies : test::CountyScreens {
  // Only the first army exists, so a created army lands in slot 2. OpenRaising starts a home
  // session so that Add works without opening the screen.
  void SetUp() override {
    CountyScreens::SetUp();
    RegisterArmyScreens(game);
    s.HasBarracks = s.HasStables = true;
    s.Religion = 100;
    s.People = s.FreePeople = 5000;
    FillArmoury(10);
    s.ArmyExists = {true, false, false};
    s.ArmySize = {500, 0, 0};
    OpenRaising(game, RaisingPlace::Home);
  }
  // Sets every kit store and the engineers to `each`; the warlords are held as a Byte and need the
  // cast.
  void FillArmoury(Integer each) {
    for (Integer* store : {&s.Bows, &s.LongBows, &s.Clubs, &s.Swords, &s.Helebards, &s.TwoHands, &s.Maces, &s.Pikes,
                           &s.Crosses, &s.ChainMails, &s.Plates, &s.Shields, &s.EngineersAvailable})
      *store = each;
    s.WarlordsAvailable = static_cast<Byte>(each);
  }
  // Returns one stock per Kit value 0..kRaisingKits-1, so an index cast from a Kit picks that
  // kit's stock.
  std::vector<Long> Stocks() const {
    std::vector<Long> stocks;
    for (int k = 0; k < kRaisingKits; ++k) stocks.push_back(KitStock(s, static_cast<Kit>(k)));
    return stocks;
  }
  // Adds soldiers of a type until `count` are in or a refusal stops it.
  RaiseRefusal Add(int type, int count) {
    // The first refusal ends the loop; soldiers added before it stay in the session.
    if (const RaiseRefusal refusal = ChooseSoldierType(game, type); refusal != RaiseRefusal::None) return refusal;
    for (int k = 0; k < count; ++k)
      if (const RaiseRefusal refusal = AddSoldier(game); refusal != RaiseRefusal::None) return refusal;
    return RaiseRefusal::None;
  }
  ui::Form& OpenArmy() { return Open("ArmyFrm"); }
};

// One soldier takes one of each item of its kit: a swordsman takes a sword, a shield and a plate,
// so each of those stocks drops from 10 to 9. Removing him restores all three. Engineers and
// warlords draw on their allowances like any other kit.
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
    // Only one was added, so a second remove finds none and returns false.
    EXPECT_FALSE(RemoveSoldier(game));  // none left of this type
  }
}

// Monks need faith by difficulty (55 on easy, above 69 on normal, 90 on hard), and cavalry and
// heavy cavalry need stables. Lifting the rules waives both. Templars and paladins still need
// faith 50, even with the rules lifted. A refused choice leaves the selected type at 0.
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
    // Cleared so that a refusal shows as 0 and not as the previous case's type.
    game.session.Raising.SelectedSoldierType = 0;
    EXPECT_EQ(ChooseSoldierType(game, c.type), c.expected);
    EXPECT_EQ(game.session.Raising.SelectedSoldierType, c.expected == RaiseRefusal::None ? c.type : 0);
  }
}

// Each case adds `added` soldiers and then checks the next AddSoldier's refusal. With 10 of every
// kit, monks stop at 5, engineers at 24 even with 100 available, and warlords at 1; these caps are
// reported as ShortOfKit. People stop at the free count, and an army stops at 4000.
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
    // The armoury and free people are reset before `prepare` changes them. OpenRaising then starts
    // each case with an empty session, as the Total checks show.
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

// CreateArmy refuses 99 soldiers and keeps the session on the screen. At 100 or more the army
// fills slot 2 on the waypoint of the place where it was raised, with kNewArmyMoves. People and
// free people both drop by its size, and the session is cleared.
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
    // The second slot is emptied again before each case.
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
    // The bows left the store as the archers were added, so the armoury shows the same drop after
    // creation.
    EXPECT_EQ(s.Bows, 1000 - c.archers);
    EXPECT_EQ(game.session.Raising.Total, 0);
    EXPECT_EQ(game.session.Raising.SelectedSoldierType, 0);
    EXPECT_EQ(game.session.Raising.Soldiers, ArmySoldierCounts{});
  }
}

// The first empty slot is taken even when a later slot is filled (slot 2 before slot 3). With all
// three filled FirstFreeArmy returns 0, and CreateArmy refuses with NoFreeArmy.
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

// While the session is open the stocks are spent: 400 − 300 archers leaves 100 bows. Cancelling
// puts back the bows and the five swordsmen's swords and shields, and empties the session without
// touching the people.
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

// Lifting the rules waives the barracks requirement.
TEST_F(Armies, MayRaiseArmiesOnlyWithBarracksWhileTheRulesApply) {
  EXPECT_EQ(MayRaiseArmies(game), RaiseRefusal::None);
  s.HasBarracks = false;
  EXPECT_EQ(MayRaiseArmies(game), RaiseRefusal::BuildingMissing);
  game.session.RulesActive = false;
  EXPECT_EQ(MayRaiseArmies(game), RaiseRefusal::None);
}

// ---- The army screen.

TEST_F(Armies, TheScreenRaisesASmallArmyOfArchers) {
  // With 150 bows, the weapon label counts down as archers are added: 150 − 99 = 51. At 99, OK is
  // refused with 4:19 and the screen stays open. One more tick makes 100, and OK then creates the
  // army at the muster waypoint, leaving 50 bows.
  s.Bows = 150;
  ui::Form& army = OpenArmy();
  EXPECT_EQ(army["TitleLbl"].Utf8(), Text(4, 113));  // army 1 stands, the second is raised
  EXPECT_TRUE(army["OkAniBtn"].enabled);
  Click(army, "ArcherBtn");
  EXPECT_EQ(army["NameLbl"].Utf8(), Text(4, 61));
  EXPECT_EQ(army["DescriptionLbl"].Utf8(), Text(1, 21));
  EXPECT_EQ(army["SoldierImg"].art, "soldier.archer");
  EXPECT_EQ(army["AttackLbl"].Utf8(), "3");
  EXPECT_EQ(army["SpeedLbl"].Utf8(), "7");
  EXPECT_EQ(army["WeaponLbl"].Utf8(), "150");
  EXPECT_EQ(army["ShieldNeededLbl"].Utf8(), "0");

  // Press enables the repeat timer; each Fire adds one soldier until Release.
  ASSERT_EQ(army.Dispatch(test::Ev(ui::EventKind::Press, "UpAniBtn")), ui::Refusal::None);
  for (int k = 0; k < 99; ++k) ASSERT_TRUE(game.timers.Fire(kSoldiersUpTimer));
  EXPECT_EQ(army["SoldiersLbl"].Utf8(), "99");
  EXPECT_EQ(army["WeaponLbl"].Utf8(), "51");
  Click(army, "OkAniBtn");
  EXPECT_EQ(army["Helper"].Utf8(), Text(4, 19));
  EXPECT_FALSE(army.Closed());
  ASSERT_TRUE(game.timers.Fire(kSoldiersUpTimer));
  ASSERT_EQ(army.Dispatch(test::Ev(ui::EventKind::Release, "UpAniBtn")), ui::Refusal::None);
  EXPECT_EQ(army["TotalLbl"].Utf8(), "100");
  Click(army, "OkAniBtn");
  EXPECT_TRUE(army.Closed());
  EXPECT_TRUE(s.ArmyExists[1]);
  EXPECT_EQ(s.ArmySoldiers[1].Count(1), 100);
  EXPECT_EQ(s.ArmyState[1], kMusterWaypoint);
  EXPECT_EQ(s.Bows, 50);
}

// Fire returns false while the timer is disabled, both before the press and after the release.
// Three swordsmen take three plates, 10 to 7. Five down ticks remove the three and the two extra
// ticks change nothing, leaving 0 soldiers with all kit back and OK disabled.
TEST_F(Armies, HoldingUpOrDownCountsOnePerTickUntilReleased) {
  ui::Form& army = OpenArmy();
  Click(army, "SwordsmenBtn");
  EXPECT_FALSE(game.timers.Fire(kSoldiersUpTimer));  // nothing runs before the press
  ASSERT_EQ(army.Dispatch(test::Ev(ui::EventKind::Press, "UpAniBtn")), ui::Refusal::None);
  for (int tick = 1; tick <= 3; ++tick) {
    ASSERT_TRUE(game.timers.Fire(kSoldiersUpTimer));
    EXPECT_EQ(army["SoldiersLbl"].Utf8(), std::to_string(tick));
  }
  ASSERT_EQ(army.Dispatch(test::Ev(ui::EventKind::Release, "UpAniBtn")), ui::Refusal::None);
  EXPECT_FALSE(game.timers.Fire(kSoldiersUpTimer));
  EXPECT_EQ(s.Plates, 7);
  ASSERT_EQ(army.Dispatch(test::Ev(ui::EventKind::Press, "DownAniBtn")), ui::Refusal::None);
  for (int tick = 0; tick < 5; ++tick) game.timers.Fire(kSoldiersDownTimer);  // two past empty
  ASSERT_EQ(army.Dispatch(test::Ev(ui::EventKind::Release, "DownAniBtn")), ui::Refusal::None);
  EXPECT_EQ(army["SoldiersLbl"].Utf8(), "0");
  EXPECT_EQ(army["PlateLbl"].Utf8(), "10");
  EXPECT_EQ(s.Swords, 10);
  EXPECT_EQ(s.Shields, 10);
  EXPECT_FALSE(army["OkAniBtn"].enabled);
}

// Without stables the champion is refused with 4:23 and no type is shown. A warlord is added, but
// the second tick is refused with 4:18 because only one may go in, so the count stays 1. Cancel
// returns him, bringing the store back to 10.
TEST_F(Armies, TheScreenShowsEachRefusalInItsHelper) {
  ui::Form& army = OpenArmy();
  s.HasStables = false;
  Click(army, "ChampionBtn");
  EXPECT_EQ(army["Helper"].Utf8(), Text(4, 23));
  EXPECT_EQ(army["NameLbl"].Utf8(), "");
  Click(army, "WarlordBtn");
  EXPECT_EQ(army["AttackLbl"].Utf8(), "60");
  ASSERT_EQ(army.Dispatch(test::Ev(ui::EventKind::Press, "UpAniBtn")), ui::Refusal::None);
  game.timers.Fire(kSoldiersUpTimer);
  game.timers.Fire(kSoldiersUpTimer);
  EXPECT_EQ(army["Helper"].Utf8(), Text(4, 18));
  EXPECT_EQ(army["SoldiersLbl"].Utf8(), "1");
  // Cancel gives the warlord back and closes.
  Click(army, "Noanibtn");
  EXPECT_TRUE(army.Closed());
  EXPECT_EQ(s.WarlordsAvailable, 10);
}

// With every slot filled the screen opens with OK disabled and the title 4:114.
TEST_F(Armies, WithThreeArmiesOnTheMapNoneCanBeCreated) {
  s.ArmyExists = {true, true, true};
  s.ArmySize = {500, 200, 300};
  ui::Form& army = OpenArmy();
  EXPECT_FALSE(army["OkAniBtn"].enabled);
  EXPECT_EQ(army["TitleLbl"].Utf8(), Text(4, 114));
}

TEST_F(Armies, TheArmyButtonRaisesAtHomeAndTheLordsOutpostAtTheOutpost) {
  // Each opening raises 100 archers and creates the army.
  test::ScriptedLoop loop;
  std::vector<std::string> opened;
  // For each army screen it opens, the scripted loop adds 100 archers by the held button and
  // presses OK, so each opening creates an army.
  loop.reply = [&](ui::Form& form) {
    opened.push_back(form.Name());
    if (form.Name() != "ArmyFrm") return;
    Click(form, "ArcherBtn");
    ASSERT_EQ(form.Dispatch(test::Ev(ui::EventKind::Press, "UpAniBtn")), ui::Refusal::None);
    for (int k = 0; k < 100; ++k) game.timers.Fire(kSoldiersUpTimer);
    Click(form, "OkAniBtn");
  };
  game.screens.SetLoop(&loop);
  s.Bows = 1000;
  ui::Form& main = *game.MainScreen();
  // Clicking the outpost of another lord only tells what it is.
  ASSERT_EQ(main.Dispatch(test::Ev(ui::EventKind::Click, "OutpostImg1")), ui::Refusal::None);
  EXPECT_TRUE(opened.empty());
  s.OutpostOwner = kPlayerHoldsOutpost;
  ASSERT_EQ(main.Dispatch(test::Ev(ui::EventKind::Click, "OutpostImg1")), ui::Refusal::None);
  ASSERT_EQ(main.Dispatch(test::Ev(ui::EventKind::Click, "ArmyBtn")), ui::Refusal::None);
  // The outpost click raises at the outpost into slot 2, and the army button then raises at home
  // into slot 3.
  EXPECT_EQ(opened, (std::vector<std::string>{"ArmyFrm", "ArmyFrm"}));
  EXPECT_EQ(s.ArmyState[1], kOutpostWaypoint);
  EXPECT_EQ(s.ArmyState[2], kMusterWaypoint);
  EXPECT_FALSE(game.timers.IsEnabled(kSoldiersUpTimer));  // closing the screen stops the repeat
  // Without barracks the outpost says what is missing.
  s.HasBarracks = false;
  // Without barracks the outpost opens nothing and shows 4:23 on the main screen's hint line.
  ASSERT_EQ(main.Dispatch(test::Ev(ui::EventKind::Click, "OutpostImg1")), ui::Refusal::None);
  EXPECT_EQ(opened.size(), 2u);
  EXPECT_EQ(main["Helper"].Utf8(), Text(4, 23));
}

}  // namespace
}  // namespace liege
