// The armies on the main screen's map: the waypoints a right click shows, the
// walk the timer animates, the selector, and the clicks a pending or called-off
// split turns aside.
#include "screens/county/army_map.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/map_layout.hpp"
#include "core/waypoints.hpp"
#include "county_screens_support.hpp"
#include "screens/rivals/message_screens.hpp"
#include "war/armies.hpp"

namespace liege {
namespace {

// One army, number 1, stands on waypoint 2 with 300 soldiers and 3 moves; the other slots are
// empty.
struct ArmyMap : test::County {
  ui::Form* main = nullptr;
  void SetUp() override {
    County::SetUp();
    main = game.MainScreen();
    s.ArmyExists = {true, false, false};
    s.ArmySize = {300, 0, 0};
    s.ArmyState = {2, 0, 0};
    s.ArmyMoves = {3, 0, 0};
    main->Activate();
  }
  void Send(ui::EventKind kind, const std::string& control) {
    ASSERT_EQ(main->Dispatch(test::Ev(kind, control)), ui::Refusal::None) << control;
  }
  // Checks the waypoints in Waypoints() order, so each expected list must follow that order.
  std::vector<int> Shown() {
    std::vector<int> shown;
    for (int waypoint : Waypoints())
      if (WalkTargetShown(game, waypoint)) shown.push_back(waypoint);
    return shown;
  }
  // For example, a mark at {100, 200, 20, 16} gives a picture at {86, 176, 48, 40}.
  ui::Rect Standing(int waypoint) const {
    // The men's feet (24, 32 in the picture) on the middle of the waypoint's mark.
    const ui::Rect mark = game.session.Map.Image(WaypointImageName(waypoint));
    return {mark.x + mark.w / 2 - 24, mark.y + mark.h / 2 - 32, 48, 40};
  }
};

TEST_F(ArmyMap, ARightClickShowsWhereTheArmyMayGo) {
  const struct {
    Byte at, moves;
    bool keep;
    std::vector<int> shown;
    bool spent;
  } cases[] = {
      {2, 3, false, {3}, false},          {2, 3, true, {1, 3}, false},
      {20, 1, false, {19, 21, 29, 42}, false}, {20, 0, false, {}, true},
  };
  for (const auto& c : cases) {
    s.ArmyState[0] = c.at;
    s.ArmyMoves[0] = c.moves;
    s.HasKeep = c.keep;
    main->Activate();
    (*main)["Helper"].ClearText();
    Send(ui::EventKind::RightDown, "ArmyCamp1Img");
    // From waypoint 2 with 3 moves only waypoint 3 is offered, and owning a keep adds 1. With no
    // moves left nothing is offered, and the helper shows the spent text instead.
    EXPECT_EQ(Shown(), c.shown) << +c.at;
    EXPECT_EQ((*main)["Helper"].Utf8() == Text(4, 25), c.spent) << +c.at;
    Send(ui::EventKind::Click, "MapSurface");
    EXPECT_TRUE(Shown().empty());
  }
}

TEST_F(ArmyMap, TheArmyWalksToTheClickedWaypointWithTheSelectorBesideIt) {
  s.ArmyExists = {true, true, false};
  s.ArmyState = {2, 7, 0};
  s.ArmyMoves = {3, 2, 0};
  main->Activate();
  Send(ui::EventKind::RightDown, "ArmyCamp1Img");
  Send(ui::EventKind::Click, "WalkTo3");
  EXPECT_EQ(s.ArmyState[0], 3);
  // State and moves change at once, with 3 moves dropping to 2, while the picture only starts to
  // walk.
  EXPECT_EQ(s.ArmyMoves[0], 2);
  EXPECT_TRUE(Shown().empty());
  ASSERT_TRUE(ArmyWalking(game));
  // The picture sets out from where it stood, and nothing else is taken while it walks.
  EXPECT_EQ((*main)["ArmyCamp1Img"].rect, Standing(2));
  Send(ui::EventKind::RightDown, "ArmyCamp2Img");
  // A right click on army 2 during the walk leaves army 1 selected.
  EXPECT_EQ(s.SelectedArmy, 1);
  EXPECT_TRUE(Shown().empty());
  game.timers.Fire(kArmyTimer);
  EXPECT_NE((*main)["ArmyCamp1Img"].rect, Standing(2));
  // The selector is a 48 by 48 ring set 8 pixels above the army's picture.
  const auto ringed = [](ui::Rect army) { return ui::Rect{army.x, army.y - 8, 48, 48}; };
  EXPECT_EQ((*main)["SelectorImg"].rect, ringed((*main)["ArmyCamp1Img"].rect));
  game.timers.RunUntilIdle(1000);
  EXPECT_FALSE(ArmyWalking(game));
  EXPECT_EQ((*main)["ArmyCamp1Img"].rect, Standing(3));
  EXPECT_EQ((*main)["SelectorImg"].rect, ringed(Standing(3)));
  // Only the walking army's picture moved.
  EXPECT_EQ((*main)["ArmyCamp2Img"].rect, Standing(7));
}

TEST_F(ArmyMap, TheStatusMarkFindsTheArmyOnTheMap) {
  s.ArmyExists = {true, true, false};
  s.ArmyState = {2, 41, 0};
  main->Activate();
  Send(ui::EventKind::Click, "Camp2StatusImg");
  EXPECT_EQ(s.SelectedArmy, 2);
  // The army's picture now stands in the middle of the view, or as near as the map's edges allow.
  const ui::Rect army = (*main)["ArmyCamp2Img"].rect;
  // Converts the picture's centre from map coordinates to screen coordinates using the map's
  // offset.
  const int x = main->mapX + army.x + army.w / 2, y = main->mapY + army.y + army.h / 2;
  // A tolerance of 1 allows for integer halving. Otherwise the map must sit against one of its
  // edges.
  EXPECT_TRUE(std::abs(x - kMainWidth / 2) <= 1 || main->mapX == 0 || main->mapX == kMainWidth - main->mapWidth) << x;
  EXPECT_TRUE(std::abs(y - (kTopBarHeight + kBottomBarTop) / 2) <= 1 || main->mapY == kTopBarHeight ||
              main->mapY == kBottomBarTop - main->mapHeight)
      << y;
  EXPECT_EQ((*main)["SelectorImg"].rect, (ui::Rect{army.x, army.y - 8, 48, 48}));
}

TEST_F(ArmyMap, AClickOnAHiddenWaypointOrAfterACalledOffSplitWalksNobody) {
  // Not shown, as no army was chosen: the map takes no click there.
  EXPECT_NE(main->Dispatch(test::Ev(ui::EventKind::Click, "WalkTo3")), ui::Refusal::None);
  EXPECT_EQ(s.ArmyState[0], 2);
  Send(ui::EventKind::RightDown, "ArmyCamp1Img");
  // Stands for the state a called-off split leaves. The click is taken but moves nobody, and it
  // resets the mode to 0.
  game.session.MapClickMode = 2;
  Send(ui::EventKind::Click, "WalkTo3");
  EXPECT_EQ(s.ArmyState[0], 2);
  EXPECT_EQ(s.ArmyMoves[0], 3);
  EXPECT_EQ(game.session.MapClickMode, 0);
  EXPECT_TRUE(Shown().empty());
  EXPECT_FALSE(ArmyWalking(game));
}

TEST_F(ArmyMap, AnEncounterHoldsTheArmyAndAsksInTheMessageBox) {
  RegisterMessageScreens(game);
  test::ScriptedLoop loop;
  game.screens.SetLoop(&loop);
  std::vector<std::string> asked;
  // Records which form asked and in which message mode, instead of waiting on a reply.
  loop.reply = [&](ui::Form& form) {
    asked.push_back(form.Name() + " " + std::to_string(game.session.MsgMode));
  };
  s.ArmyState[0] = 17;
  s.Outlaw1Present = 1;
  main->Activate();
  Send(ui::EventKind::RightDown, "ArmyCamp1Img");
  Send(ui::EventKind::Click, "WalkTo18");
  // Exactly one question, on MsgFrm in mode 11. The army stays on waypoint 17 and enemy army 1 is
  // marked as the one being attacked.
  EXPECT_EQ(asked, std::vector<std::string>{"MsgFrm 11"});
  EXPECT_EQ(s.ArmyState[0], 17);
  EXPECT_EQ(game.session.AttackingEnemyArmy, 1);
  EXPECT_FALSE(ArmyWalking(game));
}

TEST(ArmyPicker, AnArmyGoesToBattleIfItStandsAndMayLeave) {
  GameState s;
  s.ArmyExists = {true, false, true};
  s.ArmyState = {2, 0, 20};
  const struct {
    Byte assault;
    int entry;
    Byte picked;
  } cases[] = {{kNone, 0, 1}, {kNone, 1, 0}, {kNone, 2, 3}, {kNone, 3, 0}, {kNone, -1, 0},
               {4, 0, 1},     {4, 2, 0}};  // a storm pending: only the muster point may go
  for (const auto& c : cases) {
    s.Rival2AssaultTimer = c.assault;
    EXPECT_EQ(ArmyPickedForBattle(s, c.entry), c.picked) << c.entry << " " << +c.assault;
  }
}

}  // namespace
}  // namespace liege
