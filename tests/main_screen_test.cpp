/*
 * Tests the county's main screen through a fixture that starts a level, registers the main screens
 * and swaps three of them for stubs that record their names in `opened`, so a test can see which
 * screen a key or click would open. Each test sets game state, calls Activate or sends an event,
 * then reads back a control's text, visibility, art or rect. Keys go through Key as a press
 * followed by a release. The derived Miniature fixture reaches the map preview and checks how its
 * clicks, frame and marks relate to the main map's scroll offsets. A last test checks that every
 * screen id is either registered or listed as still to come.
 */
#include "screens/county/main_screen.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/save_games.hpp"
#include "economy/fields.hpp"
#include "screens/county/overview_screens.hpp"
#include "rivals/lords.hpp"
#include "screens/screen_support.hpp"
#include "screens/game_setup.hpp"
#include "test_support.hpp"

namespace liege {
namespace {

namespace fs = std::filesystem;

using test::StubFrm;

struct MainScreen : testing::Test {
  // Owns the game, its services and a scratch directory; the save tests write under t.dir.
  test::TestGame t;
  // Names of the stub screens in the order they were opened; only LeaderFrm, MsgFrm and TaxFrm can
  // land here.
  std::vector<std::string> opened;
  Camp1Frm* main = nullptr;

  void SetUp() override {
    // The tax-button test expects a played sound in t.services.played, and this gives the services
    // one sound output.
    t.services.soundOutputs = 1;
    // The callback passed to StartLevel does nothing; SetUp stops here if the level reports it has
    // ended.
    ASSERT_FALSE(StartLevel(t.game, [] {}).ended);
    RegisterMainScreens(t.game);
    // Each registration replaces the real screen with a StubFrm that pushes its name onto `opened`
    // when built; ScreenByName is dereferenced, so the three names must be known screens.
    for (const char* name : {"LeaderFrm", "MsgFrm", "TaxFrm"})
      t.game.RegisterScreen(*ScreenByName(name), [this, name](Game&) { return std::make_unique<StubFrm>(name, opened); });
    // Every test drives this pointer, so SetUp fails at once if the main screen is not a Camp1Frm.
    main = dynamic_cast<Camp1Frm*>(t.game.MainScreen());
    ASSERT_NE(main, nullptr);
    t.game.screens.ShowMain(*main);
  }
  void Key(const char* name) {
    // The key name is dereferenced unchecked, so tests may only pass names ParseKey accepts.
    const auto key = ui::ParseKey(name);
    // A key is sent as a press and then a release, since handlers may act on either edge.
    main->DispatchKey(*key, true);
    main->DispatchKey(*key, false);
  }
  std::string Text(const char* control) { return (*main)[control].Utf8(); }
};

TEST_F(MainScreen, ActivationClampsTheStoresAndShowsNoNegativeFigure) {
  struct Case {
    Long gold;
    Integer happiness, health;
    Long shownGold, keptGold;
    Integer keptHappiness, keptHealth;
  };
  // The first case shows all three clamps: gold -250 is shown and kept as 0, happiness 130 falls
  // to 100 and health 0 stays 0. The second case clamps health -7 up to 0. The last case sits just
  // inside the bounds and is left unchanged.
  const Case cases[] = {
      {-250, 130, 0, 0, 0, 100, 0},
      {0, 100, -7, 0, 0, 100, 0},
      {1, 99, 1, 1, 1, 99, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gold);
    t.game.state.Gold = c.gold;
    t.game.state.Happiness = c.happiness;
    t.game.state.Health = c.health;
    // Activate does the clamping, so the stores are only corrected when the screen is shown again.
    main->Activate();
    EXPECT_EQ(Text("GoldLbl"), std::to_string(c.shownGold));
    EXPECT_EQ(t.game.state.Gold, c.keptGold);
    EXPECT_EQ(t.game.state.Happiness, c.keptHappiness);
    EXPECT_EQ(t.game.state.Health, c.keptHealth);
  }
}

TEST_F(MainScreen, BuildingAndSmithyLabelsFollowWhatIsUnderWay) {
  // With nothing being built or forged, all three labels start empty.
  main->Activate();
  EXPECT_EQ(Text("BuildLbl"), "");
  EXPECT_EQ(Text("SeassonLbl"), "");
  EXPECT_EQ(Text("BlacksmithLbl"), "");
  // Building 6 with 3 seasons left shows text 4:78 and "3"; item 3 in the smithy shows text 4:51
  // in ProduceWeaponLbl.
  t.game.state.BuildingInProgress = 6;
  t.game.state.BuildSeasonsLeft = 3;
  t.game.state.ProducingItem = 3;
  main->Activate();
  EXPECT_EQ(Text("BuildLbl"), t.game.session.Texts.Utf8(4, 78));
  EXPECT_EQ(Text("SeassonLbl"), "3");
  EXPECT_EQ(Text("ProduceWeaponLbl"), t.game.session.Texts.Utf8(4, 51));
}

TEST_F(MainScreen, QuickSaveAndLoadWaitWhileAnArmyWalks) {
  // An enabled ArmyTimer means an army is walking, and F6 then writes no quick save.
  t.game.timers.Add("ArmyTimer", 50, [] {});
  t.game.timers.Enable("ArmyTimer", true);
  const fs::path quick = t.dir.Path() / "Save Game" / "QuickSave.s7_";
  Key("F6");
  EXPECT_FALSE(fs::exists(quick));

  t.game.timers.Enable("ArmyTimer", false);
  // A distinctive gold value, saved by F6 and overwritten with 1 before F7, proves the load
  // restored it and refreshed GoldLbl.
  t.game.state.Gold = 4242;
  Key("F6");
  EXPECT_TRUE(fs::exists(quick));
  // F6 leaves message 126 and F7 leaves message 130 in session.MsgText.
  EXPECT_EQ(t.game.session.MsgText, 126);
  t.game.state.Gold = 1;
  Key("F7");
  EXPECT_EQ(t.game.state.Gold, 4242);
  EXPECT_EQ(t.game.session.MsgText, 130);
  EXPECT_EQ(Text("GoldLbl"), "4242");
}

// F7 answers as the load screen does: a quick save of another level is named
// as such and leaves the game as it was.
TEST_F(MainScreen, QuickLoadSaysWhyAQuickSaveCannotBeLoaded) {
  const fs::path quick = t.dir.Path() / "Save Game" / "QuickSave.s7_";
  struct Case {
    const char* what;
    std::function<void()> prepare;
    int table, entry;
  };
  // A missing or damaged quick save both show hint 5:182, while a save from another level shows
  // 1:5 instead.
  const Case cases[] = {
      {"none", [&] { fs::remove(quick); }, 5, 182},
      {"another level",
       [&] {
         // The save is written while the level is 6, then the level is moved to 7, so the file no
         // longer matches the running level.
         t.game.state.Level = 6;
         ASSERT_TRUE(WriteSave(t.game, kQuickSave).ok);
         t.game.state.Level = 7;
       },
       1, 5},
      {"damaged", [&] { test::WriteBytes(quick, {1, 2, 3}); }, 5, 182},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.prepare();
    // Gold is set to 777 before each F7; it must still read 777 afterwards, showing the refused
    // load changed nothing.
    t.game.state.Gold = 777;
    (*main)["Helper"].ClearText();
    Key("F7");
    EXPECT_EQ(Text("Helper"), t.game.session.Texts.Utf8(c.table, c.entry));
    EXPECT_EQ(t.game.state.Gold, 777);
    EXPECT_EQ(t.game.state.Level, 7);
  }
}

TEST_F(MainScreen, LeaderKeysOpenOnlyLivingRivals) {
  // While rival 1 is dead, keys 2 and 3 open nothing.
  t.game.state.Rival1.Alive = false;
  Key("2");
  Key("3");
  EXPECT_TRUE(opened.empty());
  t.game.state.Rival1.Alive = true;
  // Once rival 1 lives, key 2 opens the leader screen with session.LeaderShown set to 2.
  Key("2");
  EXPECT_EQ(opened, std::vector<std::string>{"LeaderFrm"});
  EXPECT_EQ(t.game.session.LeaderShown, 2);
}

// The calendar reads the season, the year and the turn; its hint, the season's work.
TEST_F(MainScreen, TheCalendarTellsTheSeasonAndItsWork) {
  struct Case {
    Byte turn, season;
    const char* shown;
    int hint;  // 4:hint
  };
  // The year works out as (turn - 1) / 4 + 1, so turn 7 falls in year 2 and turn 200 in year 50.
  // The hint entry is 177 plus the season, giving 178 for autumn up to 181 for summer.
  const Case cases[] = {
      {1, 1, "Autumn, year 1, turn 1", 178},
      {2, 2, "Winter, year 1, turn 2", 179},
      {7, 3, "Spring, year 2, turn 7", 180},
      {200, 4, "Summer, year 50, turn 200", 181},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    t.game.state.Turn = c.turn;
    t.game.state.Season = c.season;
    main->Activate();
    EXPECT_EQ(Text("CalendarLbl"), c.shown);
    // Hovering over the calendar writes its hint into the Helper label.
    main->Dispatch({ui::EventKind::MouseOver, "CalendarLbl", 0, ""});
    EXPECT_EQ(Text("Helper"), t.game.session.Texts.Utf8(4, c.hint));
  }
}

TEST_F(MainScreen, CommandsOpenTheirScreensOrRefuseWithTheirHint) {
  // The tax button opens TaxFrm and plays tax01.wav; only the file name is compared, not its
  // directory.
  main->Dispatch({ui::EventKind::Click, "TaxBtn", 0, ""});
  EXPECT_EQ(opened, std::vector<std::string>{"TaxFrm"});
  ASSERT_FALSE(t.services.played.empty());
  EXPECT_EQ(fs::path(t.services.played.back().second).filename(), "tax01.wav");
  // Buttons that refuse show their own hint in Helper: 4:23 for the army and 4:9 for diplomacy.
  main->Dispatch({ui::EventKind::Click, "ArmyBtn", 0, ""});
  EXPECT_EQ(Text("Helper"), t.game.session.Texts.Utf8(4, 23));
  t.game.session.RulesActive = false;  // the developer's phrase lifts the building rules
  main->Dispatch({ui::EventKind::Click, "DiploBtn", 0, ""});
  EXPECT_EQ(Text("Helper"), t.game.session.Texts.Utf8(4, 9));  // not built yet: its hint only
  // `opened` still holds only TaxFrm after the Enter key, so no further screen was opened.
  Key("Enter");  // Enter without Ctrl ends nothing
  EXPECT_EQ(opened.size(), 1u);
}

TEST_F(MainScreen, AClickOnAMapSiteClosesTheFieldsUseButtons) {
  t.game.state.Season = 1;  // autumn: clearing, sowing and leasing are offered
  // Field 1 is plain in autumn, so a right press on it must show its use buttons before each site
  // click.
  t.game.state.FieldState[0] = kFieldPlain;
  for (const char* site : {"DolmenImg1", "ChapelImg1", "HutImg1", "RuinsImg1", "WindmillImg1"}) {
    SCOPED_TRACE(site);
    ASSERT_EQ(main->Dispatch({ui::EventKind::RightDown, "FieldImg1", 0, ""}), ui::Refusal::None);
    ASSERT_TRUE((*main)["Field1Pic"].visible);
    // A click on any of the five sites hides all four field buttons and shows SmallMenu in their
    // place.
    ASSERT_EQ(main->Dispatch({ui::EventKind::Click, site, 0, ""}), ui::Refusal::None);
    for (const char* button : {"Field1Pic", "Field2Pic", "Field3Pic", "Field4Pic"})
      EXPECT_FALSE((*main)[button].visible) << button;
    EXPECT_TRUE((*main)["SmallMenu"].visible);  // the site is told of instead
  }
}

// The rivals' war on the main screen follows the state alone: the panel while
// a living rival's army is on its way, his army on the road, the siege camp
// with the seasons before the storm, and his seat as it stands.
TEST_F(MainScreen, TheRivalsWarShowsAsTheStateStands) {
  // Both helpers touch only rival 1. marching sets the attack timer and a marching army; besieging
  // sets a besieging army and the assault timer.
  const auto marching = [](GameState& s, Byte timer) {
    s.Rival1AttackTimer = timer;
    s.Rival1.ArmyBOn = true;
    s.Rival1.ArmyBState = kLordArmyMarching;
  };
  const auto besieging = [](GameState& s, Byte assault) {
    s.Rival1.ArmyBOn = true;
    s.Rival1.ArmyBState = kLordArmyBesieging;
    s.Rival1AssaultTimer = assault;
  };
  struct Case {
    const char* what;
    std::function<void(GameState&)> prepare;
    int panelNames;         // 0 no panel, else the rival whose name it shows
    const char* countdown;  // the panel's seasons
    bool marches1, marches2;
    const char* storm;  // nullptr: no siege camp
    const char* camp;
    const char* seat1;
  };
  // The cases read as follows. An attack timer on a living rival raises the panel, even for rival
  // 2 with no army out. kVillageAttackDone hides it. A siege shows the camp and storm label until
  // the timer is kAssaultHeld or kAssaultDone. A seat with all five parts set shows the castle
  // art. A dead rival shows neither panel, army nor camp, and his seat appears as fallen.
  const Case cases[] = {
      {"no war", [](GameState&) {}, 0, "", false, false, nullptr, "", "seat.rival1.fort"},
      {"announced", [&](GameState& s) { marching(s, 5); }, 1, "5", true, false, nullptr, "", "seat.rival1.fort"},
      {"two seasons on", [&](GameState& s) { marching(s, 3); }, 1, "3", true, false, nullptr, "", "seat.rival1.fort"},
      {"declared on rival 2",
       [](GameState& s) {
         s.Rival2.Alive = true;
         s.Rival2AttackTimer = 4;
       },
       2, "4", false, false, nullptr, "", "seat.rival1.fort"},
      {"village attacked",
       [](GameState& s) {
         s.Rival1AttackTimer = kVillageAttackDone;
         s.Rival1.ArmyBOn = true;
       },
       0, "", false, false, nullptr, "", "seat.rival1.fort"},
      {"siege", [&](GameState& s) { besieging(s, 4); }, 0, "", false, false, "4", "siege", "seat.rival1.fort"},
      {"storm this season", [&](GameState& s) { besieging(s, 0); }, 0, "", false, false, "0", "siege", "seat.rival1.fort"},
      {"siege held", [&](GameState& s) { besieging(s, kAssaultHeld); }, 0, "", false, false, nullptr, "", "seat.rival1.fort"},
      {"storm done", [&](GameState& s) { besieging(s, kAssaultDone); }, 0, "", false, false, nullptr, "", "seat.rival1.fort"},
      {"rival 2 besieges",
       [](GameState& s) {
         s.Rival2.Alive = true;
         s.Rival2.ArmyBOn = true;
         s.Rival2.ArmyBState = kLordArmyBesieging;
         s.Rival2AssaultTimer = 2;
       },
       0, "", false, false, "2", "siege.rival2", "seat.rival1.fort"},
      {"castle bought", [](GameState& s) { s.Rival1.Seat = {true, true, true, true, true}; }, 0, "", false, false, nullptr,
       "", "seat.rival1.castle"},
      {"rival dead while marching",
       [&](GameState& s) {
         marching(s, 3);
         s.Rival1.Alive = false;
       },
       0, "", false, false, nullptr, "", "seat.fallen.fort"},
      {"rival dead while besieging",
       [&](GameState& s) {
         besieging(s, 4);
         s.Rival1.Alive = false;
       },
       0, "", false, false, nullptr, "", "seat.fallen.fort"},
  };
  // Each case starts from the same snapshot, so no case's state leaks into the next.
  const GameState start = t.game.state;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    t.game.state = start;
    c.prepare(t.game.state);
    main->Activate();
    const bool panel = c.panelNames != 0;
    for (const char* part : {"WarPanel", "AlarmImg", "WarNewsLbl", "CountdownLbl"}) EXPECT_EQ((*main)[part].visible, panel) << part;
    // The panel's title is checked even when the panel is hidden, so its text is always 4:158.
    EXPECT_EQ(Text("WarPanel"), t.game.session.Texts.Utf8(4, 158));
    EXPECT_EQ(Text("CountdownLbl"), c.countdown);
    const auto& texts = t.game.session.Texts;
    // The news line joins the rival's entry, 158 plus his number (so 160 for rival 2), with entry
    // 173.
    EXPECT_EQ(Text("WarNewsLbl"), panel ? texts.Utf8(4, 158 + c.panelNames) + " " + texts.Utf8(4, 173) : "");
    EXPECT_EQ((*main)["MarchingArmyImg1"].visible, c.marches1);
    EXPECT_EQ((*main)["MarchingArmyImg2"].visible, c.marches2);
    EXPECT_EQ((*main)["SiegeImg"].visible, c.storm != nullptr);
    EXPECT_EQ((*main)["StormLbl"].visible, c.storm != nullptr);
    if (c.storm) {
      EXPECT_EQ(Text("StormLbl"), c.storm);
      EXPECT_EQ((*main)["SiegeImg"].art, c.camp);
    }
    EXPECT_EQ((*main)["WarBuilding2"].art, c.seat1);
    EXPECT_EQ((*main)["WarBuilding3"].art, "seat.none");  // rival 2 never raised a stage in this level
  }
}

// Season by season the marching army comes nearer the village, and stands
// before it in the season it strikes.
TEST_F(MainScreen, TheMarchingArmyClosesOnTheVillage) {
  const ui::Rect village = t.game.session.Map.Image("VillageImg1");
  // Distance is measured from the army picture's bottom centre to the village's centre.
  const auto away = [&](const ui::Rect& army) {
    return std::hypot(army.x + army.w / 2.0 - (village.x + village.w / 2.0),
                      army.y + army.h - (village.y + village.h / 2.0));
  };
  for (int rival = 1; rival <= 2; ++rival) {
    SCOPED_TRACE(rival);
    LordRecord& lord = rival == 1 ? t.game.state.Rival1 : t.game.state.Rival2;
    lord.Alive = true;
    lord.ArmyBOn = true;
    lord.ArmyBState = kLordArmyMarching;
    double before = 1e9;
    // The timer counts down from kWarAnnouncedTimer to 1. Each season must bring the army strictly
    // nearer, so `before` starts huge. Because a Byte at 1 decrements to 0, the loop ends.
    for (Byte timer = kWarAnnouncedTimer; timer >= 1; --timer) {
      (rival == 1 ? t.game.state.Rival1AttackTimer : t.game.state.Rival2AttackTimer) = timer;
      main->Activate();
      const ui::Control& army = (*main)["MarchingArmyImg" + std::to_string(rival)];
      ASSERT_TRUE(army.visible);
      EXPECT_LT(away(army.rect), before) << +timer;
      before = away(army.rect);
    }
    // In the last marching season the army stands within 150 pixels of the village.
    EXPECT_LT(before, 150);
    // Idling the army and clearing the timer stop rival 1's march from showing during rival 2's
    // pass.
    lord.ArmyBState = kLordArmyIdle;
    (rival == 1 ? t.game.state.Rival1AttackTimer : t.game.state.Rival2AttackTimer) = 0;
  }
}

TEST_F(MainScreen, TheMapScrollsToItsEdgeAndStops) {
  // Hovering over the right margin sets ScrollDirection 4. Running the timers until idle scrolls
  // until mapX reaches kMainWidth - mapWidth, where scrolling stops and the direction resets to 0.
  main->Dispatch({ui::EventKind::MouseOver, "RightMargin", 0, ""});
  EXPECT_EQ(t.game.session.ScrollDirection, 4);
  t.game.timers.RunUntilIdle(10000);
  EXPECT_EQ(main->mapX, kMainWidth - main->mapWidth);
  EXPECT_EQ(t.game.session.ScrollDirection, 0);
  // At the edge a second hover does not enable MapTimer again.
  main->Dispatch({ui::EventKind::MouseOver, "RightMargin", 0, ""});
  EXPECT_FALSE(t.game.timers.IsEnabled("MapTimer"));
  Key("F3");
  // F3 moves the view away from the right edge.
  EXPECT_GT(main->mapX, kMainWidth - main->mapWidth);
}

// The county in miniature: 800 x 600 at (24, 52) for the county's 2048 x 1536.
struct Miniature : MainScreen {
  MapPreviewFrm* preview = nullptr;
  void SetUp() override {
    MainScreen::SetUp();
    preview = dynamic_cast<MapPreviewFrm*>(t.game.Screen(ScreenId::MapPreview));
    ASSERT_NE(preview, nullptr);
    // Every later mapping assumes the miniature sits at (24, 52) with a size of 800 x 600.
    ASSERT_EQ((*preview)["MiniMap"].rect, (ui::Rect{24, 52, 800, 600}));
  }
  ui::Refusal Click(const std::string& control, int x, int y) {
    // A click closes the preview, so it is reopened before each click. Coordinates are relative to
    // the clicked control.
    preview->Reopen();
    ui::Event click;
    click.control = control;
    click.x = x;
    click.y = y;
    return preview->Dispatch(click);
  }
};

TEST_F(Miniature, AClickCentresTheMapThereAsFarAsItsEdgesAllow) {
  struct Case {
    int x, y;
    int mapX, mapY;
  };
  // The corners show the bounds: mapX runs from -1024 to 0 and mapY from -880 to 64. Any click
  // past the bottom-right corner lands on those same limits.
  const Case cases[] = {
      {400, 300, -513, -409},    // the middle of the county
      {0, 0, 0, 64},             // the top-left corner: the map stops at its edges
      {799, 599, -1024, -880},   // the bottom-right corner
      {5000, 5000, -1024, -880}, // beyond the miniature: its last place
      {0, 300, 0, -409},         // the left edge, half-way down
      {300, 100, -257, 64},      // near the top, left of the middle
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    // Starting from -300 on both axes makes every move visible.
    main->mapX = -300;
    main->mapY = -300;
    ASSERT_EQ(Click("MiniMap", c.x, c.y), ui::Refusal::None);
    EXPECT_EQ(main->mapX, c.mapX);
    EXPECT_EQ(main->mapY, c.mapY);
    EXPECT_TRUE(preview->Closed());
  }
  // A click without a place (a console click naming none) looks nowhere; Esc
  // closes the miniature and leaves the view as it was.
  main->mapX = -300;
  // A click at (-1, -1) carries no place; it neither moves the view nor closes the preview.
  ASSERT_EQ(Click("MiniMap", -1, -1), ui::Refusal::None);
  EXPECT_EQ(main->mapX, -300);
  EXPECT_FALSE(preview->Closed());
  preview->DispatchKey(*ui::ParseKey("Esc"), true);
  preview->DispatchKey(*ui::ParseKey("Esc"), false);
  EXPECT_TRUE(preview->Closed());
  EXPECT_EQ(main->mapX, -300);
  // A click on a mark or on the frame is a click on the place beneath it.
  t.game.state.ArmyExists[0] = true;
  t.game.state.ArmyState[0] = 20;
  preview->Activate();
  for (const char* over : {"MiniArmyCamp1Img", "ViewFrame"}) {
    const ui::Rect mark = (*preview)[over].rect;
    ASSERT_EQ(Click(over, 3, 4), ui::Refusal::None);
    const int mapX = main->mapX, mapY = main->mapY;
    // The same place on the MiniMap is the mark's rect minus the miniature's origin (24, 52), plus
    // the offset (3, 4).
    ASSERT_EQ(Click("MiniMap", mark.x - 24 + 3, mark.y - 52 + 4), ui::Refusal::None);
    EXPECT_EQ(main->mapX, mapX) << over;
    EXPECT_EQ(main->mapY, mapY) << over;
  }
}

TEST_F(Miniature, TheFrameShowsThePartOfTheMapInView) {
  struct Case {
    int mapX, mapY;
    ui::Rect frame;
  };
  // The frame sits at 24 + (-mapX) * 800 / 2048 across and 52 + (64 - mapY) * 800 / 2048 down. For
  // the last case, mapX -512 and mapY -200 give x 224 and y 155. The height of 231 or 232 depends
  // on rounding.
  const Case cases[] = {
      {0, 64, {24, 52, 400, 231}},          // the top-left corner of the county
      {-1024, -880, {424, 420, 400, 232}},  // the bottom-right corner
      {-512, -200, {224, 155, 400, 231}},   // somewhere in between
  };
  for (const Case& c : cases) {
    main->mapX = c.mapX;
    main->mapY = c.mapY;
    preview->Activate();
    EXPECT_TRUE((*preview)["ViewFrame"].visible);
    EXPECT_EQ((*preview)["ViewFrame"].rect, c.frame) << c.mapX << "," << c.mapY;
  }
}

TEST_F(Miniature, MarksShowTheArmiesAndTheRivalsSeatsAsTheyStand) {
  GameState& s = t.game.state;
  struct Case {
    const char* what;
    std::function<void()> set;
    const char* mark;
    bool shown;
    std::string art;
  };
  // The cases run in order without a reset, so they build on each other. "Inside the castle"
  // relies on army 2 having been raised, and "has fallen" relies on the castle seat set just
  // before.
  const Case cases[] = {
      {"army 3 not raised", [&] { s.ArmyExists[2] = false; }, "MiniArmyCamp3Img", false, ""},
      {"army 2 on waypoint 7", [&] { s.ArmyExists[1] = true; s.ArmyState[1] = 7; s.ArmyFacing[1] = 3; },
       "MiniArmyCamp2Img", true, "army.2.3.0"},
      {"army 2 inside the castle", [&] { s.ArmyInCastle = 2; }, "MiniArmyCamp2Img", false, ""},
      {"rival 1 holds a castle", [&] { s.Rival1.Alive = true; s.Rival1.Seat = {true, true, true, true, true}; },
       "MiniWarBuilding2", true, "seat.rival1.castle"},
      {"rival 1 has fallen", [&] { s.Rival1.Alive = false; }, "MiniWarBuilding2", true, "seat.fallen.castle"},
      {"rival 1's army marches", [&] {
         s.Rival1.Alive = true;
         s.Rival1.ArmyBOn = true;
         s.Rival1.ArmyBState = kLordArmyMarching;
         s.Rival1AttackTimer = 3;
       }, "MiniMarchingArmyImg1", true, "army.rival1."},
      {"the first chest waiting", [&] { s.Chest1Flag = 1; }, "MiniChestImg1", true, "chest"},
      {"the first chest taken", [&] { s.Chest1Flag = 0; }, "MiniChestImg1", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.set();
    preview->Activate();
    const ui::Control& mark = (*preview)[c.mark];
    EXPECT_EQ(mark.visible, c.shown);
    if (c.shown) {
      EXPECT_TRUE(mark.art.starts_with(c.art)) << mark.art;
      // Where the main screen draws the picture, on the miniature's scale.
      const std::string picture = std::string(c.mark).substr(4);
      const ui::Rect onMap = (*main)[picture].rect;
      // The picture's centre is scaled from the 2048-wide county to the 800-wide miniature, with a
      // 2-pixel tolerance. A mark must also be at least 24 wide.
      const int middleX = 24 + (onMap.x + onMap.w / 2) * 800 / 2048;
      EXPECT_NEAR(mark.rect.x + mark.rect.w / 2, middleX, 2);
      EXPECT_GE(mark.rect.w, 24);
    }
  }
}

}  // namespace
}  // namespace liege

namespace liege {
namespace {

TEST(Screens, EveryScreenIsBuiltOrListedAsStillToCome) {
  test::TestGame t;
  // Before registration some screens are unaccounted for; after RegisterScreens none are.
  EXPECT_FALSE(ScreensUnaccountedFor(t.game).empty());  // nothing registered yet
  RegisterScreens(t.game);
  EXPECT_TRUE(ScreensUnaccountedFor(t.game).empty());
  // The list of screens to come names none the game already has.
  for (std::size_t k = 0; k < kScreenCount; ++k) {
    const auto screen = static_cast<ScreenId>(k);
    // No screen may be both still to come and registered, and every screen's name must map back to
    // its id.
    EXPECT_FALSE(ScreenStillToCome(screen) && t.game.HasScreen(screen)) << ScreenName(screen);
    EXPECT_EQ(ScreenByName(ScreenName(screen)), screen);
  }
}

}  // namespace
}  // namespace liege
