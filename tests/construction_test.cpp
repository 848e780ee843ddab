/*
 * Tests the building rules and the screens that use them: ordering, advancing and cancelling work
 * on the seat and other buildings, the seat's seasonal incomes, the thieves' shares, village
 * plunder and recovery, and the main, build, castle and construction-site screens. The fixture
 * starts a level and then fills gold, wood and stone to 50000, so a cost matters only where a test
 * lowers a stock. Rule tests call the functions directly on the GameState and balance tables.
 * Screen tests must call ShowMainScreen first, then push events through Dispatch and read back the
 * controls' text, art, visibility and enabled state.
 */
#include "screens/economy/construction_screen.hpp"

#include <gtest/gtest.h>

#include "screens/county/main_screen.hpp"
#include "core/new_level.hpp"
#include "economy/cutters.hpp"
#include "screens/screen_support.hpp"
#include "screens/economy/works_screens.hpp"
#include "test_support.hpp"

namespace liege {
namespace {

struct Construction : testing::Test {
  test::TestGame t;
  GameState& s = t.game.state;
  const BalanceTables& tables = t.game.session.Tables;

  // Stocks are set after StartLevel so the level's own starting stocks cannot make an order fail.
  void SetUp() override {
    ASSERT_FALSE(StartLevel(t.game, [] {}).ended);
    s.Gold = 50000;
    s.Wood = 50000;
    s.Stone = 50000;
  }
  // The screens are registered before ShowMain; the main screen and the works screens it opens are
  // looked up by name only after that.
  void ShowMainScreen() {
    RegisterMainScreens(t.game);
    RegisterCountyWorksScreens(t.game);
    t.game.screens.ShowMain(*t.game.MainScreen());
  }
  // Kind defaults to a click; the returned refusal is None when the form accepted the event.
  ui::Refusal Send(ui::Form& form, const std::string& control, ui::EventKind kind = ui::EventKind::Click) {
    ui::Event event;
    event.kind = kind;
    event.control = control;
    return form.Dispatch(event);
  }
  // Labels are compared with the session's texts by table and entry, so the tests do not depend on
  // the wording of the texts.
  std::string Text(int table, int entry) { return t.game.session.Texts.Utf8(table, entry); }
};

// Each case orders the barracks from a cleared site. With exactly 5000/800/1000, all three stocks
// drop to 0 and two seasons are left. Being one short in any single good takes nothing, so the
// goods are checked together before anything is paid.
TEST_F(Construction, AnOrderIsPaidAtOnceWhenEveryCostIsCovered) {
  // The barracks: 5000 gold, 800 wood, 1000 stone.
  struct Case {
    Long gold, wood, stone;
    OrderRefusal answer;
  };
  const Case cases[] = {
      {5000, 800, 1000, OrderRefusal::None},  // exactly enough
      {4999, 800, 1000, OrderRefusal::ShortOfGoods},
      {5000, 799, 1000, OrderRefusal::ShortOfGoods},
      {5000, 800, 999, OrderRefusal::ShortOfGoods},
  };
  for (const Case& c : cases) {
    // Clearing the site matters here: a case whose order was accepted would otherwise leave the
    // next case refused as Busy.
    s.BuildSeasonsLeft = kNone;
    s.BuildingInProgress = 0;
    s.Gold = c.gold;
    s.Wood = c.wood;
    s.Stone = c.stone;
    EXPECT_EQ(OrderBuilding(s, tables, kBarracks), c.answer);
    const bool taken = c.answer == OrderRefusal::None;
    EXPECT_EQ(s.Gold, taken ? 0 : c.gold);
    EXPECT_EQ(s.Wood, taken ? 0 : c.wood);
    EXPECT_EQ(s.Stone, taken ? 0 : c.stone);
    EXPECT_EQ(s.BuildingInProgress, taken ? kBarracks : 0);
    EXPECT_EQ(s.BuildSeasonsLeft, taken ? 2 : kNone);
  }
  // One building at a time; nothing chosen; nothing built twice.
  s.Gold = s.Wood = s.Stone = 50000;
  // The barracks order succeeds, so the stables are refused as Busy while BuildSeasonsLeft is not
  // kNone.
  ASSERT_EQ(OrderBuilding(s, tables, kBarracks), OrderRefusal::None);
  EXPECT_EQ(OrderBuilding(s, tables, kStables), OrderRefusal::Busy);
  // Only BuildSeasonsLeft is reset, and that is enough to pass the busy check, so building 0
  // reaches the NothingChosen answer.
  s.BuildSeasonsLeft = kNone;
  EXPECT_EQ(OrderBuilding(s, tables, 0), OrderRefusal::NothingChosen);
  // With a fort standing, both the bailey (a lower level) and the fort itself are refused as
  // AlreadyStanding.
  s.HasFort = true;
  EXPECT_EQ(OrderBuilding(s, tables, kBailey), OrderRefusal::AlreadyStanding);
  EXPECT_EQ(OrderBuilding(s, tables, kFort), OrderRefusal::AlreadyStanding);
}

// AdvanceConstruction returns 0 at every end of turn until the last one, and then returns the
// building's number. For the keep, ends 1 to 3 give 0 and the 4th gives kKeep. Finishing clears
// the site and leaves message 72 first in the county list.
TEST_F(Construction, ABuildingStandsAtTheEndOfTurnAfterItsLastSeason) {
  struct Case {
    int building;
    int endsOfTurn;  // the end of turn at which it stands
  };
  const Case cases[] = {{kStables, 2}, {kThieves, 2}, {kBlacksmith, 3}, {kKeep, 4}, {kCastle, 17}};
  for (const Case& c : cases) {
    s.Gold = s.Wood = s.Stone = 50000;
    // Messages are emptied for each case, so entry [1][0] is the message from this building's
    // completion.
    t.game.session.Messages = {};
    ASSERT_EQ(OrderBuilding(s, tables, c.building), OrderRefusal::None);
    for (int end = 1; end < c.endsOfTurn; ++end) ASSERT_EQ(AdvanceConstruction(t.game), 0) << c.building << " " << end;
    EXPECT_FALSE(BuildingStands(s, c.building));
    EXPECT_EQ(AdvanceConstruction(t.game), c.building);
    EXPECT_TRUE(BuildingStands(s, c.building));
    EXPECT_EQ(s.BuildingInProgress, 0);
    EXPECT_EQ(s.BuildSeasonsLeft, kNone);
    EXPECT_EQ(t.game.session.Messages.entries[1][0], 72);
  }
  // With nothing in progress, an end of turn completes nothing.
  EXPECT_EQ(AdvanceConstruction(t.game), 0);  // idle
}

// A keep and a bailey both standing is an inconsistent start, yet the castle can still be ordered.
// Finishing it clears every lower level, so StandingSeatLevel sees the castle alone, at level 5.
TEST_F(Construction, TheSeatHasOneLevelAtATime) {
  s.HasKeep = true;
  s.HasBailey = true;  // as a damaged save might have it
  ASSERT_EQ(OrderBuilding(s, tables, kCastle), OrderRefusal::None);  // a higher level may be ordered directly
  // Zero seasons left makes the very next AdvanceConstruction the one that finishes the castle.
  s.BuildSeasonsLeft = 0;
  AdvanceConstruction(t.game);
  EXPECT_TRUE(s.HasCastle);
  for (bool lower : {s.HasKeep, s.HasBailey, s.HasFort, s.HasStronghold}) EXPECT_FALSE(lower);
  EXPECT_EQ(StandingSeatLevel(s), 5);
}

// The stronghold costs 18000 stone. Cancelling restores the whole state to what it was before the
// order, and a second cancel returns false because the site is then empty.
TEST_F(Construction, CancellingGivesEveryCostBack) {
  const GameState before = s;
  ASSERT_EQ(OrderBuilding(s, tables, kStronghold), OrderRefusal::None);
  EXPECT_EQ(s.Stone, before.Stone - 18000);
  EXPECT_TRUE(CancelBuilding(s, tables));
  EXPECT_EQ(s, before);
  EXPECT_FALSE(CancelBuilding(s, tables));
}

// Each case leaves at most one seat level standing and starts from 1000 gold. With 3333 people,
// the gains fit 2, 5, 6 and 8 percent of 3333 rounded down (keep 66, bailey 166, fort 199, castle
// 266). The stronghold takes 333, a tenth. The fort adds 1 nobility and the castle adds 2.
TEST_F(Construction, TheSeatPaysItsShareOfThePeopleEverySeason) {
  struct Case {
    int level;
    Long people, gold;
    Integer nobility;
  };
  const Case cases[] = {
      {0, 3333, 1000, 10},       {kKeep, 3333, 1066, 10},       {kBailey, 3333, 1166, 10},
      {kFort, 3333, 1199, 11},   {kStronghold, 3333, 667, 10},  // the stronghold costs a tenth
      {kCastle, 3333, 1266, 12},
  };
  for (const Case& c : cases) {
    // The level-0 case matches none of kKeep..kCastle, so no seat level stands.
    for (int level = kKeep; level <= kCastle; ++level) BuildingFlag(s, level) = level == c.level;
    s.People = c.people;
    s.Gold = 1000;
    s.Nobility = 10;
    SeatIncomes(s);
    EXPECT_EQ(s.Gold, c.gold) << c.level;
    EXPECT_EQ(s.Nobility, c.nobility) << c.level;
  }
}

// ThievesStep reseeds the game's generator from the clock and makes four draws. The test copies
// the generator and reseeds the copy the same way, so the copy's draws predict the gold, wood,
// stone and ore shares, in that order.
TEST_F(Construction, TheThievesShareOnEvenTurnsAndLeaveOnTheNinth) {
  s.HasThieves = true;
  s.Turn = 4;
  Rng expected = t.game.rng;
  expected.ReseedFromClock();
  ThievesStep(t.game);
  EXPECT_EQ(s.GoldBonus, Int(expected.Next() * 100 + 100));
  EXPECT_EQ(s.WoodBonus, Int(expected.Next() * 100 + 100));
  EXPECT_EQ(s.StoneBonus, Int(expected.Next() * 100 + 100));
  EXPECT_EQ(s.OreBonus, Int(expected.Next() * 100 + 100));
  EXPECT_GE(s.GoldBonus, 100);
  // An odd turn keeps the last share.
  const Byte gold = s.GoldBonus;
  // On an odd turn nothing is drawn and the guild stays.
  s.Turn = 5;
  ThievesStep(t.game);
  EXPECT_EQ(s.GoldBonus, gold);
  EXPECT_TRUE(s.HasThieves);
  // The ninth turn sees them go, and their share with them.
  s.Turn = 9;
  ThievesStep(t.game);
  EXPECT_FALSE(s.HasThieves);
  EXPECT_EQ(s.GoldBonus + s.WoodBonus + s.StoneBonus + s.OreBonus, 0);
  // The shares are paid every season whoever drew them: gone, the guild pays no more.
  s.Wood = s.Stone = s.Ore = 0;
  s.WoodCutters = s.StoneCutters = s.OreCutters = 0;
  AddMaterialIncome(s, tables);
  EXPECT_EQ(s.Wood + s.Stone + s.Ore, 0);
  const auto& county = t.game.session.Messages.entries[1];
  EXPECT_EQ(county[0], 81);
  EXPECT_EQ(county[1], 82);
}

// Plundering the county's own village 1 with 4000 people gives 1000 gold, takes 1000 people, drops
// happiness from 60 to 25 and sets the village to 3 seasons. The gold and the loss both fit a
// quarter of 4000.
TEST_F(Construction, PlunderedVillagesAndBurntWindmillsComeBackInTheirThirdSeason) {
  s.People = 4000;
  s.Gold = 0;
  s.Happiness = 60;
  PlunderVillage(s, 1);
  EXPECT_EQ(s.Gold, 1000);
  EXPECT_EQ(s.People, 3000);
  EXPECT_EQ(s.Happiness, 25);
  EXPECT_EQ(s.Village1State, 3);

  // Village 2 is not the county's, so plunder leaves the county's people alone but costs 5
  // diplomacy and 10 religion; the 500 gold fits a quarter of the first rival's 2002 people.
  // Burning windmill 1 costs 3 diplomacy and 8 religion more.
  s.Rival1.People = 2002;
  s.Diplo = 50;
  s.Religion = 50;
  s.Village2State = kNone;
  PlunderVillage(s, 2);
  EXPECT_EQ(s.Gold, 1500);
  EXPECT_EQ(s.People, 3000);
  EXPECT_EQ(s.Diplo, 45);
  EXPECT_EQ(s.Religion, 40);
  BurnWindmill(s, 1);
  EXPECT_EQ(s.Windmill1State, 3);
  EXPECT_EQ(s.Diplo, 42);
  EXPECT_EQ(s.Religion, 32);

  // Each RecoverVillages call counts every state down by one. At the end, the county's own village
  // and windmill return as kNone, village 2 returns to its lord as kDone, and village 3 goes from
  // 6 down to 2.
  s.Village3State = 6;  // burnt in battle
  const std::array<std::array<Byte, 4>, 4> seasons{{
      {2, 2, 5, 2},
      {1, 1, 4, 1},
      {kNone, kDone, 3, kNone},  // the county's own come back to it, village 2 to its lord
      {kNone, kDone, 2, kNone},
  }};
  for (const auto& after : seasons) {
    RecoverVillages(s);
    EXPECT_EQ(s.Village1State, after[0]);
    EXPECT_EQ(s.Village2State, after[1]);
    EXPECT_EQ(s.Village3State, after[2]);
    EXPECT_EQ(s.Windmill1State, after[3]);
  }
}

// A right press on a village or windmill picture decides which buttons appear. Village 2, held
// elsewhere (kDone), shows none. The county's village shows the plunder button Village2Pic, and
// shows Village1Pic as well only when an army stands there. An army in state 4 (here army 2)
// counts as standing there and becomes the selected army.
TEST_F(Construction, TheVillageButtonsAppearBesideAHeldVillageOrWindmill) {
  ShowMainScreen();
  ui::Form& main = *t.game.MainScreen();
  s.Village2State = kDone;
  ASSERT_EQ(Send(main, "VillageImg2", ui::EventKind::RightDown), ui::Refusal::None);
  EXPECT_FALSE(main["Village2Pic"].visible);  // not the player's
  // The county's village; an army standing at it may also attack.
  ASSERT_EQ(Send(main, "VillageImg1", ui::EventKind::RightDown), ui::Refusal::None);
  EXPECT_TRUE(main["Village2Pic"].visible);
  EXPECT_FALSE(main["Village1Pic"].visible);
  s.ArmyExists = {true, true, false};
  s.ArmyState = {2, 4, 0};
  ASSERT_EQ(Send(main, "VillageImg1", ui::EventKind::RightDown), ui::Refusal::None);
  EXPECT_TRUE(main["Village1Pic"].visible);
  EXPECT_EQ(s.SelectedArmy, 2);
  // A windmill shows only the button that burns it.
  ASSERT_EQ(Send(main, "WindmillImg1", ui::EventKind::RightDown), ui::Refusal::None);
  EXPECT_FALSE(main["Village2Pic"].visible);
  ASSERT_EQ(Send(main, "Village1Pic"), ui::Refusal::None);
  EXPECT_EQ(s.Windmill1State, 3);
  EXPECT_EQ(main["WindmillImg1"].art, "windmill.burnt");
  EXPECT_FALSE(main["Village1Pic"].visible);
  // Plunder through the map.
  const Long gold = s.Gold;
  // With 400 people, plunder through the map pays 100, the same quarter as the direct call.
  s.People = 400;
  ASSERT_EQ(Send(main, "VillageImg1", ui::EventKind::RightDown), ui::Refusal::None);
  ASSERT_EQ(Send(main, "Village2Pic"), ui::Refusal::None);
  EXPECT_EQ(s.Gold, gold + 100);
  EXPECT_EQ(s.Village1State, 3);
}

// Walks the build screen through every state. With nothing chosen, OK gives helper 4:22. Choosing
// the bailey with 6999 gold shows its 7000 cost and 5 seasons, and OK gives helper 4:17 with
// nothing ordered. At 7000 the order is paid and the screen switches to the site's view.
TEST_F(Construction, TheBuildScreenOrdersShowsAndCancels) {
  ShowMainScreen();
  ui::Form& main = *t.game.MainScreen();
  ASSERT_EQ(Send(main, "BuildBtn"), ui::Refusal::None);  // opens and, with no player, closes
  auto& build = dynamic_cast<BuildFrm&>(*t.game.Screen("BuildFrm"));
  build.Activate();
  EXPECT_EQ(build["Label4"].Utf8(), Text(4, 136));
  EXPECT_FALSE(build["CancelAniBtn"].visible);
  Send(build, "OkAniBtn");
  EXPECT_EQ(build["Helper"].Utf8(), Text(4, 22));

  s.Gold = 6999;
  Send(build, "BailyBtn");
  EXPECT_EQ(build["Helper"].Utf8(), Text(1, 16));
  EXPECT_EQ(build["GoldLbl"].Utf8(), "7000");
  EXPECT_EQ(build["BuildingLbl"].Utf8(), Text(4, 79));
  EXPECT_EQ(build["TELU_Label1"].Utf8(), "5 " + Text(4, 251));
  Send(build, "OkAniBtn");
  EXPECT_EQ(build["Helper"].Utf8(), Text(4, 17));
  EXPECT_EQ(s.BuildSeasonsLeft, kNone);

  s.Gold = 7000;
  Send(build, "OkAniBtn");
  EXPECT_EQ(s.BuildingInProgress, kBailey);
  EXPECT_EQ(s.Gold, 0);
  EXPECT_EQ(main["GoldLbl"].Utf8(), "0") << "the top bar, in sight under the screen, shows what was paid";
  EXPECT_EQ(build["Helper"].Utf8(), Text(4, 30));
  EXPECT_TRUE(build["ArrowImg"].visible);
  // The order shows what is being built, the seasons it still needs and a cancel that says so.
  EXPECT_EQ(build["Label4"].Utf8(), Text(4, 252));
  EXPECT_EQ(build["BuildingLbl"].Utf8(), Text(4, 79));
  EXPECT_EQ(build["TELU_Label1"].Utf8(), "5 " + Text(4, 254));
  EXPECT_EQ(build["GoldLbl"].Utf8(), "7000");
  EXPECT_TRUE(build["CancelAniBtn"].visible);
  EXPECT_EQ(build["CancelAniBtn"].Utf8(), Text(4, 255));
  EXPECT_EQ(main["WarBuilding"].art, "seat.site");
  // The seasons label uses text 4:253 only when one season is left; 0 and 5 both use 4:254.
  for (const auto& [left, shown] : {std::pair{Byte{1}, "1 " + Text(4, 253)}, std::pair{Byte{0}, "0 " + Text(4, 254)}}) {
    s.BuildSeasonsLeft = left;
    build.Activate();
    EXPECT_EQ(build["TELU_Label1"].Utf8(), shown);
  }
  // While it goes up, the other buttons leave it shown and a second order closes the screen.
  Send(build, "StablesBtn");
  EXPECT_EQ(build["BuildingLbl"].Utf8(), Text(4, 79));
  EXPECT_EQ(build.Chosen(), 0);

  // Cancelling refunds the 7000, updates the main screen's top bar and seat art, and brings back
  // the screen's idle text 4:136.
  Send(build, "CancelAniBtn");
  EXPECT_EQ(s.Gold, 7000);
  EXPECT_EQ(main["GoldLbl"].Utf8(), "7000");
  EXPECT_EQ(main["WarBuilding"].art, "seat.none");
  EXPECT_EQ(build["Label4"].Utf8(), Text(4, 136));

  // A standing level closes the levels below it and is ticked.
  s.HasFort = true;
  build.Activate();
  EXPECT_FALSE(build["KeepBtn"].enabled);
  EXPECT_FALSE(build["FortBtn"].enabled);
  EXPECT_TRUE(build["TickImg8"].visible);
  EXPECT_TRUE(build["BunkerBtn"].enabled);
  EXPECT_TRUE(build["BlacksmithBtn"].enabled);
}

// Level 18 is the tutorial. Opening a works screen modally moves TutorialStep on by one only when
// the screen is the one that step waits for. A screen that is similar, another step, or any level
// other than 18 leaves the step as it was.
TEST_F(Construction, TheTutorialMovesOnWhenTheWorksScreensOpenAtTheirSteps) {
  ShowMainScreen();
  struct Case {
    ScreenId screen;
    Byte level;
    Integer step, after;
  };
  const Case cases[] = {
      {ScreenId::Crops, 18, 14, 15},
      {ScreenId::Wood, 18, 15, 16},
      {ScreenId::Build, 18, 26, 27},
      {ScreenId::Building, 18, 30, 31},  // the seat's construction site
      {ScreenId::Castle, 18, 53, 54},
      {ScreenId::Cattle, 18, 14, 14},    // the cattle screen is not the crops screen
      {ScreenId::Stone, 18, 15, 15},     // nor the quarry the woodcutters
      {ScreenId::Build, 18, 25, 25},     // another step: nothing
      {ScreenId::Castle, 18, 30, 30},
      {ScreenId::Building, 18, 53, 53},
      {ScreenId::Crops, 7, 14, 14},      // outside the tutorial: nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << ScreenName(c.screen) << " at step " << c.step << ", level " << int(c.level));
    s.Level = c.level;
    s.TutorialStep = c.step;
    // ShowModal returns true for every screen listed, so a step left unchanged comes from the
    // tutorial rule and not from a screen that failed to open.
    ASSERT_TRUE(t.game.ShowModal(c.screen));
    EXPECT_EQ(s.TutorialStep, c.after);
  }
}

// With a bailey standing, WarBuilding opens the castle screen. It shows the bailey's +5% gold, a
// 600 garrison and the 120 archers of the garrisoned army. Once a fort is ordered, the same button
// opens the construction site instead, showing 8 seasons and a 6000 stone cost.
TEST_F(Construction, TheSeatShowsItsLevelOrItsConstructionSite) {
  ShowMainScreen();
  ui::Form& main = *t.game.MainScreen();
  std::vector<std::string> opened;
  t.game.screens.onModal = [&opened](ui::Form& form) { opened.push_back(form.Name()); };
  s.HasBailey = true;
  s.ArmyInCastle = 1;
  s.ArmySoldiers[0].SetCount(1, 120);
  Send(main, "WarBuilding");
  ui::Form& castle = *t.game.Screen("CastleFrm");
  EXPECT_EQ(castle["BuildingNamelbl"].Utf8(), Text(4, 79));
  EXPECT_EQ(castle["GoldLbl"].Utf8(), "+5%");
  EXPECT_EQ(castle["GarisonLbl"].Utf8(), "600");
  EXPECT_EQ(castle["PikesLbl"].Utf8(), Text(4, 138));
  EXPECT_EQ(castle["OilsLbl"].Utf8(), Text(4, 139));
  EXPECT_EQ(castle["ArmyNameLbl"].Utf8(), Text(4, 112));
  EXPECT_EQ(castle["ArcherLbl"].Utf8(), "120");
  // The garrison marches out to the muster point.
  t.game.screens.ShowModal(castle);
  // Marching out empties the castle and puts army 1 in state 2, the muster point.
  Send(castle, "UngarisonBtn");
  EXPECT_EQ(s.ArmyInCastle, 0);
  EXPECT_EQ(s.ArmyState[0], 2);

  ASSERT_EQ(OrderBuilding(s, tables, kFort), OrderRefusal::None);
  Send(main, "WarBuilding");
  EXPECT_EQ(opened.back(), "BuildingFrm");
  ui::Form& site = *t.game.Screen("BuildingFrm");
  EXPECT_EQ(site["BuildingNameLbl"].Utf8(), Text(4, 80));
  EXPECT_EQ(site["SeasonLbl"].Utf8(), "8 " + Text(4, 254));
  EXPECT_EQ(site["StoneLbl"].Utf8(), "6000");
}

}  // namespace
}  // namespace liege
