#include "screens/county/main_screen.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "core/save_games.hpp"
#include "economy/fields.hpp"
#include "screens/screen_support.hpp"
#include "screens/game_setup.hpp"
#include "test_support.hpp"

namespace liege {
namespace {

namespace fs = std::filesystem;

using test::StubFrm;

struct MainScreen : testing::Test {
  test::TestGame t;
  std::vector<std::string> opened;
  Camp1Frm* main = nullptr;

  void SetUp() override {
    t.services.soundOutputs = 1;
    ASSERT_FALSE(StartLevel(t.game, [] {}).ended);
    RegisterMainScreens(t.game);
    for (const char* name : {"LeaderFrm", "MsgFrm", "TaxFrm"})
      t.game.RegisterScreen(*ScreenByName(name), [this, name](Game&) { return std::make_unique<StubFrm>(name, opened); });
    main = dynamic_cast<Camp1Frm*>(t.game.MainScreen());
    ASSERT_NE(main, nullptr);
    t.game.screens.ShowMain(*main);
  }
  void Key(const char* name) {
    const auto key = ui::ParseKey(name);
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
    main->Activate();
    EXPECT_EQ(Text("GoldLbl"), std::to_string(c.shownGold));
    EXPECT_EQ(t.game.state.Gold, c.keptGold);
    EXPECT_EQ(t.game.state.Happiness, c.keptHappiness);
    EXPECT_EQ(t.game.state.Health, c.keptHealth);
  }
}

TEST_F(MainScreen, BuildingAndSmithyLabelsFollowWhatIsUnderWay) {
  main->Activate();
  EXPECT_EQ(Text("BuildLbl"), "");
  EXPECT_EQ(Text("SeassonLbl"), "");
  EXPECT_EQ(Text("BlacksmithLbl"), "");
  t.game.state.BuildingInProgress = 6;
  t.game.state.BuildSeasonsLeft = 3;
  t.game.state.ProducingItem = 3;
  main->Activate();
  EXPECT_EQ(Text("BuildLbl"), t.game.session.Texts.Utf8(4, 78));
  EXPECT_EQ(Text("SeassonLbl"), "3");
  EXPECT_EQ(Text("ProduceWeaponLbl"), t.game.session.Texts.Utf8(4, 51));
}

TEST_F(MainScreen, QuickSaveAndLoadWaitWhileAnArmyWalks) {
  t.game.timers.Add("ArmyTimer", 50, [] {});
  t.game.timers.Enable("ArmyTimer", true);
  const fs::path quick = t.dir.Path() / "Save Game" / "QuickSave.s7_";
  Key("F6");
  EXPECT_FALSE(fs::exists(quick));

  t.game.timers.Enable("ArmyTimer", false);
  t.game.state.Gold = 4242;
  Key("F6");
  EXPECT_TRUE(fs::exists(quick));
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
  const Case cases[] = {
      {"none", [&] { fs::remove(quick); }, 5, 182},
      {"another level",
       [&] {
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
    t.game.state.Gold = 777;
    (*main)["Helper"].ClearText();
    Key("F7");
    EXPECT_EQ(Text("Helper"), t.game.session.Texts.Utf8(c.table, c.entry));
    EXPECT_EQ(t.game.state.Gold, 777);
    EXPECT_EQ(t.game.state.Level, 7);
  }
}

TEST_F(MainScreen, LeaderKeysOpenOnlyLivingRivals) {
  t.game.state.Rival1.Alive = false;
  Key("2");
  Key("3");
  EXPECT_TRUE(opened.empty());
  t.game.state.Rival1.Alive = true;
  Key("2");
  EXPECT_EQ(opened, std::vector<std::string>{"LeaderFrm"});
  EXPECT_EQ(t.game.session.LeaderShown, 2);
}

TEST_F(MainScreen, CommandsOpenTheirScreensOrRefuseWithTheirHint) {
  main->Dispatch({ui::EventKind::Click, "TaxBtn", 0, ""});
  EXPECT_EQ(opened, std::vector<std::string>{"TaxFrm"});
  ASSERT_FALSE(t.services.played.empty());
  EXPECT_EQ(fs::path(t.services.played.back().second).filename(), "tax01.wav");
  main->Dispatch({ui::EventKind::Click, "ArmyBtn", 0, ""});
  EXPECT_EQ(Text("Helper"), t.game.session.Texts.Utf8(4, 23));
  t.game.session.RulesActive = false;  // the developer's phrase lifts the building rules
  main->Dispatch({ui::EventKind::Click, "DiploBtn", 0, ""});
  EXPECT_EQ(Text("Helper"), t.game.session.Texts.Utf8(4, 9));  // not built yet: its hint only
  Key("Enter");  // Enter without Ctrl ends nothing
  EXPECT_EQ(opened.size(), 1u);
}

TEST_F(MainScreen, AClickOnAMapSiteClosesTheFieldsUseButtons) {
  t.game.state.Season = 1;  // autumn: clearing, sowing and leasing are offered
  t.game.state.FieldState[0] = kFieldPlain;
  for (const char* site : {"DolmenImg1", "ChapelImg1", "HutImg1", "RuinsImg1", "WindmillImg1"}) {
    SCOPED_TRACE(site);
    ASSERT_EQ(main->Dispatch({ui::EventKind::RightDown, "FieldImg1", 0, ""}), ui::Refusal::None);
    ASSERT_TRUE((*main)["Field1Pic"].visible);
    ASSERT_EQ(main->Dispatch({ui::EventKind::Click, site, 0, ""}), ui::Refusal::None);
    for (const char* button : {"Field1Pic", "Field2Pic", "Field3Pic", "Field4Pic"})
      EXPECT_FALSE((*main)[button].visible) << button;
    EXPECT_TRUE((*main)["SmallMenu"].visible);  // the site is told of instead
  }
}

TEST_F(MainScreen, TheMapScrollsToItsEdgeAndStops) {
  main->Dispatch({ui::EventKind::MouseOver, "RightMargin", 0, ""});
  EXPECT_EQ(t.game.session.ScrollDirection, 4);
  t.game.timers.RunUntilIdle(10000);
  EXPECT_EQ(main->mapX, kMainWidth - main->mapWidth);
  EXPECT_EQ(t.game.session.ScrollDirection, 0);
  main->Dispatch({ui::EventKind::MouseOver, "RightMargin", 0, ""});
  EXPECT_FALSE(t.game.timers.IsEnabled("MapTimer"));
  Key("F3");
  EXPECT_GT(main->mapX, kMainWidth - main->mapWidth);
}

}  // namespace
}  // namespace liege

namespace liege {
namespace {

TEST(Screens, EveryScreenIsBuiltOrListedAsStillToCome) {
  test::TestGame t;
  EXPECT_FALSE(ScreensUnaccountedFor(t.game).empty());  // nothing registered yet
  RegisterScreens(t.game);
  EXPECT_TRUE(ScreensUnaccountedFor(t.game).empty());
  // The list of screens to come names none the game already has.
  for (std::size_t k = 0; k < kScreenCount; ++k) {
    const auto screen = static_cast<ScreenId>(k);
    EXPECT_FALSE(ScreenStillToCome(screen) && t.game.HasScreen(screen)) << ScreenName(screen);
    EXPECT_EQ(ScreenByName(ScreenName(screen)), screen);
  }
}

}  // namespace
}  // namespace liege
