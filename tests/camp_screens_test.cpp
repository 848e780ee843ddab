/*
 * Tests drive the army camp, the join screen and the split screen through a scripted modal loop.
 * Each screen shown modally is handed to the fixture's `reply`, which presses buttons and reads
 * labels before the show returns, while `opened` records the form names in the order they were
 * shown. The CampScreens fixture registers the camp screens on the county fixture's game. Its
 * Reset clears the map of armies, empties the records and puts the map click back to walking, so
 * each case of a looped test starts alike. Stand places an army with its soldiers and moves, and
 * OpenCamp selects the army before opening its camp. SplitScreen adds an army of 211 waiting on
 * waypoint 20 with the map click set to split, then shows the split screen directly.
 */
#include "screens/war/camp_screens.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "army_support.hpp"
#include "county_screens_support.hpp"
#include "screens/county/army_map.hpp"
#include "war/armies.hpp"

namespace liege {
namespace {

using test::Soldiers;

// A county with the main screen and the camp screens, and no army on the map.
// Every screen shown modally is answered by `reply`.
struct CampScreens : test::CountyScreens {
  // The loop every modal screen passes through. SetUp hands it to the game's screens, so a shown
  // form stays open only while `reply` runs.
  test::ScriptedLoop loop;
  // Names of the forms that reached the loop, in order. A form that closes before it is shown
  // leaves no entry here.
  std::vector<std::string> opened;
  std::function<void(ui::Form&)> reply;

  void SetUp() override {
    CountyScreens::SetUp();
    RegisterCampScreens(game);
    // The name is recorded before `reply` runs, so a form is counted even when no reply is set.
    loop.reply = [this](ui::Form& form) {
      opened.push_back(form.Name());
      if (reply) reply(form);
    };
    // Reset comes last, after the loop is in place, so every test starts from the same empty map.
    game.screens.SetLoop(&loop);
    Reset();
  }
  // No army on the map, no split waiting, nothing opened yet.
  void Reset() {
    opened.clear();
    // Dropped so that a reply left by an earlier case, whose captured locals may be gone, is never
    // called.
    reply = nullptr;
    game.session.MapClickMode = kMapClickWalk;
    HideWalkTargets(game);
    test::NoArmies(s);
    // Both counts start at 1000, and the disbanding test checks its 1300 against this base.
    s.People = s.FreePeople = 1000;
  }
  // Stands army n on a waypoint with these soldiers.
  void Stand(int army, Byte waypoint, const Soldiers& soldiers, Byte moves = 2) {
    // Moves default to 2, which gives the camp's "2 / 3".
    test::StandArmy(s, army, waypoint, soldiers, moves);
  }
  Long Count(int army, int type) const {
    // Armies are numbered from 1 while the array is indexed from 0, so army 2 reads
    // ArmySoldiers[1]; the count is looked up by the type's slot.
    return s.ArmySoldiers[static_cast<std::size_t>(army - 1)].Count(SoldierTypeOf(type).slot);
  }
  // Opens the camp of army n as the map's click does, `reply` answering it.
  void OpenCamp(int army, int argument = 0) {
    // The army is selected first because the camp shows the selected army. The argument is passed
    // through, for example kCampFromSiege.
    s.SelectedArmy = static_cast<Byte>(army);
    game.Open(ScreenId::ArmyCamp, argument);
  }
  static void Do(ui::Form& form, ui::EventKind kind, const std::string& control, int index = 0) {
    // A refused event fails the test and names the control. The ASSERT returns only from Do, so
    // the caller carries on.
    ASSERT_EQ(form.Dispatch(test::Ev(kind, control, index)), ui::Refusal::None) << control;
  }
  // Holds a button of the split screen for `ticks` ticks of its timer.
  void Hold(ui::Form& split, const std::string& button, const char* timer, int ticks) {
    // The press starts the timer and each firing moves one soldier; the release stops it. Three
    // ticks on archers give "3 / 150".
    Do(split, ui::EventKind::Press, button);
    for (int k = 0; k < ticks; ++k) game.timers.Fire(timer);
    Do(split, ui::EventKind::Release, button);
  }
};

// Army 1 is opened last, so the reused camp shows it. Its size 126 is 120 + 1 + 5, and its 1 move
// reads "1 / 3".
TEST_F(CampScreens, TheCampShowsTheArmyWithALineForEachKindItHas) {
  Stand(1, 20, {{kArcher, 120}, {kWarlord, 1}, {kMonk, 5}}, 1);
  Stand(2, 20, {{kSwordsman, 300}, {kCavalry, 20}, {kEngineer, 3}, {kTemplar, 9}});
  OpenCamp(2);
  OpenCamp(1);
  // Both openings reached the loop; the camp form is the same one both times.
  ASSERT_EQ(opened.size(), 2u);

  ui::Form& camp = *game.Screen(ScreenId::ArmyCamp);
  EXPECT_EQ(camp["ArmyLst"].Utf8(), Text(4, 158));
  EXPECT_EQ(camp["TitleLbl"].Utf8(), Text(4, 112));
  EXPECT_EQ(camp["SizeLbl"].Utf8(), "126");
  EXPECT_EQ(camp["MovesLbl"].Utf8(), "1 / 3");
  // Type order: monks, archers, the warlord; the other lines stay hidden.
  const std::vector<std::pair<std::string, std::string>> lines{
      {Text(4, 60), "5"}, {Text(4, 61), "120"}, {Text(4, 73), "1"}};
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const std::string row = std::to_string(k + 1);
    EXPECT_TRUE(camp["SoldierLbl" + row].visible);
    EXPECT_EQ(camp["SoldierLbl" + row].Utf8(), lines[k].first);
    EXPECT_EQ(camp["SoldierCountLbl" + row].Utf8(), lines[k].second);
  }
  // Army 1 has three kinds, so the fourth line stays hidden.
  EXPECT_FALSE(camp["SoldierLbl4"].visible);
  EXPECT_FALSE(camp["SoldierCountLbl4"].visible);
}

TEST_F(CampScreens, FromTheSiegeTheCampOnlyShowsTheArmy) {
  Stand(1, 20, {{kArcher, 200}});
  const std::vector<std::string> commands{"SplitBtn", "CombineBtn", "DisbandBtn"};
  std::vector<bool> shown;
  // Each opening appends the visibility of all three commands: three from the siege opening, then
  // three from the map's.
  reply = [&](ui::Form& camp) {
    for (const std::string& command : commands) shown.push_back(camp[command].visible);
  };
  OpenCamp(1, kCampFromSiege);
  OpenCamp(1);  // the map's click, next time, shows them again
  EXPECT_EQ(shown, (std::vector<bool>{false, false, false, true, true, true}));
}

// Army 1 does not stand anywhere, so the camp closes before the loop is reached and `opened` stays
// empty.
TEST_F(CampScreens, ACampWithoutItsArmyClosesAtOnce) {
  Stand(2, 20, {{kArcher, 200}});
  reply = [&](ui::Form&) { ADD_FAILURE() << "the camp waited for the player"; };
  OpenCamp(1);
  EXPECT_EQ(opened, std::vector<std::string>{});
}

// A split waits only with a free army slot and a move left. With three armies standing it is
// refused with hint 28, and with no move left with hint 25.
TEST_F(CampScreens, SplitRefusesOnTheHintLineOrWaitsForTheWaypoint) {
  const struct {
    const char* what;
    std::vector<std::pair<int, Byte>> others;  // army, waypoint
    Byte moves;
    int hint;  // 4:N, 0 when the split waits for the waypoint
  } cases[] = {
      {"a free slot and a step", {{3, 7}}, 2, 0},
      {"three armies stand", {{2, 7}, {3, 9}}, 2, 28},
      {"no step left", {}, 0, 25},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Reset();
    Stand(1, 20, {{kArcher, 400}}, c.moves);
    // The other armies stand on other waypoints but still take slots.
    for (const auto& [army, waypoint] : c.others) Stand(army, waypoint, {{kArcher, 100}});
    std::string helper;
    bool closed = false;
    reply = [&](ui::Form& camp) {
      Do(camp, ui::EventKind::Click, "SplitBtn");
      helper = camp["Helper"].Utf8();
      closed = camp.Closed();
    };
    OpenCamp(1);
    // The camp closes only when the split waits for the waypoint; a refusal leaves it open with
    // the hint.
    EXPECT_EQ(closed, c.hint == 0);
    EXPECT_EQ(helper, c.hint == 0 ? "" : Text(4, c.hint));
    EXPECT_EQ(game.session.MapClickMode, c.hint == 0 ? kMapClickSplit : kMapClickWalk);
    // The waypoints the old army may walk off to are shown on the map.
    for (const int waypoint : {19, 21, 29, 42}) EXPECT_EQ(WalkTargetShown(game, waypoint), c.hint == 0) << waypoint;
  }
}

// Bows start at 0 so the 300 archers' return shows as 300 bows. The 300 men go back to the 1000
// people, giving 1300.
TEST_F(CampScreens, DisbandingAsksFirstThenSendsTheArmyHome) {
  Stand(1, 20, {{kArcher, 300}});
  Stand(2, 20, {{kArcher, 150}});
  s.Bows = 0;
  reply = [&](ui::Form& camp) {
    EXPECT_FALSE(camp["QuestionLbl"].visible);
    EXPECT_FALSE(camp["Okanibtn2"].visible);
    Do(camp, ui::EventKind::Click, "DisbandBtn");
    EXPECT_EQ(camp["QuestionLbl"].Utf8(), Text(3, 99));
    // While the question is shown, the disband button cannot be pressed again.
    EXPECT_FALSE(camp["DisbandBtn"].enabled);
    Do(camp, ui::EventKind::Click, "Noanibtn");  // not yet
    EXPECT_FALSE(camp["QuestionLbl"].visible);
    EXPECT_TRUE(s.ArmyExists[0]);
    EXPECT_FALSE(camp.Closed());
    // The question is asked again and then confirmed, which closes the camp.
    Do(camp, ui::EventKind::Click, "DisbandBtn");
    Do(camp, ui::EventKind::Click, "Okanibtn2");
    EXPECT_TRUE(camp.Closed());
  };
  OpenCamp(1);
  EXPECT_FALSE(s.ArmyExists[0]);
  // Army 2 on the same waypoint is untouched.
  EXPECT_TRUE(s.ArmyExists[1]);
  EXPECT_EQ(s.Bows, 300);
  EXPECT_EQ(s.People, 1300);
}

// The options are the pairs 1+2, 1+3 and 2+3. An option is visible only when both of its armies
// stand on one waypoint.
TEST_F(CampScreens, TheJoinScreenOffersOnlyThePairsStandingTogether) {
  const struct {
    const char* what;
    std::vector<Byte> waypoints;  // of armies 1, 2, 3; 0 for none
    std::vector<bool> offered;    // options 1..3
  } cases[] = {
      {"1 and 2 together", {20, 20, 7}, {true, false, false}},
      {"2 and 3 together", {7, 20, 20}, {false, false, true}},
      {"all three together", {20, 20, 20}, {true, true, true}},
      {"1 and 3 together, 2 gone", {20, 0, 20}, {false, true, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Reset();
    for (int army = 1; army <= kArmies; ++army)
      if (const Byte at = c.waypoints[static_cast<std::size_t>(army - 1)]; at != 0)
        Stand(army, at, {{kArcher, 100 * army}});
    std::vector<bool> offered;
    reply = [&](ui::Form& form) {
      // CombineBtn opens the join screen modally from inside the camp's reply. Every other form
      // reaching the loop is the join screen.
      if (form.Name() == "ArmyCampFrm") return Do(form, ui::EventKind::Click, "CombineBtn");
      for (const char* option : {"ArmyOption1", "ArmyOption2", "ArmyOption3"}) offered.push_back(form[option].visible);
    };
    // The camp opens for army 1, or for army 2 when army 1 is absent.
    OpenCamp(c.waypoints[0] != 0 ? 1 : 2);
    EXPECT_EQ(offered, c.offered);
  }
  // The caption names both armies with their sizes.
  ui::Form& join = *game.Screen(ScreenId::ArmyCombine);
  // The last case leaves army 1 (100) and army 3 (300), which option 2 names.
  EXPECT_EQ(join["ArmyOption2"].Utf8(), Text(4, 112) + " (100) + " + Text(4, 114) + " (300)");
}

// The armies stand on waypoints 20 and 21, so CombineBtn opens nothing further and army 2
// survives.
TEST_F(CampScreens, WithNoArmiesTogetherTheJoinScreenClosesAtOnce) {
  Stand(1, 20, {{kArcher, 200}});
  Stand(2, 21, {{kArcher, 200}});
  reply = [&](ui::Form& form) {
    if (form.Name() == "ArmyCampFrm") Do(form, ui::EventKind::Click, "CombineBtn");
  };
  OpenCamp(1);
  EXPECT_EQ(opened, std::vector<std::string>{"ArmyCampFrm"});
  EXPECT_TRUE(s.ArmyExists[1]);
}

// Armies 2 and 3 share waypoint 20 with 2000 + 2001 = 4001 soldiers, one more than a joined army
// holds.
TEST_F(CampScreens, JoiningMarchesTheHigherArmyIntoTheLowerUpTo4000) {
  Stand(1, 7, {{kArcher, 150}});
  Stand(2, 20, {{kArcher, 2000}});
  Stand(3, 20, {{kSwordsman, 2001}});
  std::vector<std::string> titles;
  reply = [&](ui::Form& form) {
    if (form.Name() == "ArmyCampFrm") {
      titles.push_back(form["TitleLbl"].Utf8());
      Do(form, ui::EventKind::Click, "CombineBtn");
      titles.push_back(form["TitleLbl"].Utf8());  // the camp follows the joined army
      EXPECT_EQ(form["SizeLbl"].Utf8(), "3900");
      EXPECT_EQ(form["MovesLbl"].Utf8(), "0 / 3");
      return;
    }
    EXPECT_EQ(form["ArmyOption3"].value, 1);  // the only pair is chosen to begin with
    // The first refusal is for the 4001 soldiers; the screen stays open.
    Do(form, ui::EventKind::Click, "OkAniBtn");
    EXPECT_EQ(form["Helper"].Utf8(), Text(4, 21));
    EXPECT_FALSE(form.Closed());
    // With the option unchecked, OK is refused with a different hint.
    Do(form, ui::EventKind::Check, "ArmyOption3", 0);
    Do(form, ui::EventKind::Click, "OkAniBtn");
    EXPECT_EQ(form["Helper"].Utf8(), Text(4, 22));
    // Count and size are both set to 1900, making 2000 + 1900 = 3900, within 4000.
    s.ArmySoldiers[2].SetCount(SoldierTypeOf(kSwordsman).slot, 1900);
    s.ArmySize[2] = 1900;
    Do(form, ui::EventKind::Check, "ArmyOption3", 1);
    Do(form, ui::EventKind::Click, "OkAniBtn");
    EXPECT_TRUE(form.Closed());
  };
  OpenCamp(3);
  // The camp's title moves from army 3 to army 2, the lower number, which takes in army 3.
  EXPECT_EQ(titles, (std::vector<std::string>{Text(4, 114), Text(4, 113)}));
  EXPECT_FALSE(s.ArmyExists[2]);
  EXPECT_EQ(Count(2, kArcher), 2000);
  EXPECT_EQ(Count(2, kSwordsman), 1900);
  EXPECT_EQ(s.SelectedArmy, 2);
}

// ---- The split screen, as the waypoint click opens it once the camp has asked for a split.

struct SplitScreen : CampScreens {
  void SetUp() override {
    CampScreens::SetUp();
    // Every split test begins with the same waiting army.
    SplitWaits();
  }
  // Army 1 of 211 on waypoint 20 is to be split.
  void SplitWaits() {
    Reset();
    // 150 + 60 + 1 = 211 soldiers.
    Stand(1, 20, {{kArcher, 150}, {kSwordsman, 60}, {kWarlord, 1}});
    s.SelectedArmy = 1;
    game.session.MapClickMode = kMapClickSplit;
  }
  // Shown directly, as the waypoint click would show it while the map click is in split mode.
  void OpenSplit() { game.ShowModal(ScreenId::ArmySplit); }
};

TEST_F(SplitScreen, TheListHoldsTheArmysKindsAndTheButtonsMoveThemWhileHeld) {
  reply = [&](ui::Form& split) {
    EXPECT_EQ(split["TitleLbl"].Utf8(), Text(4, 112) + "  \u00BB  " + Text(4, 113));
    const std::vector<std::string> lines{Text(4, 61) + "   0 / 150", Text(4, 63) + "   0 / 60", Text(4, 73) + "   0 / 1"};
    std::vector<std::string> shown;
    for (const std::u16string& item : split["ArmyLst"].items) shown.push_back(CodesToUtf8(item));
    EXPECT_EQ(shown, lines);
    EXPECT_EQ(split["ArmyLst"].value, 0);  // archers to begin with

    // Fire returns false while the timer is not enabled.
    EXPECT_FALSE(game.timers.Fire(kSplitDownTimer));  // nothing runs before the press
    Hold(split, "UpAniBtn", kSplitDownTimer, 3);
    EXPECT_FALSE(game.timers.Fire(kSplitDownTimer));  // released
    EXPECT_EQ(split["MovedLbl"].Utf8(), "3 / 150");
    Do(split, ui::EventKind::Select, "ArmyLst", 1);
    // Holding for 70 ticks stops at the 60 swordsmen the army has.
    Hold(split, "UpAniBtn", kSplitDownTimer, 70);  // no more than the army has
    EXPECT_EQ(split["MovedLbl"].Utf8(), "60 / 60");
    Hold(split, "DownAniBtn", kSplitUpTimer, 5);
    EXPECT_EQ(split["KindLbl"].Utf8(), Text(4, 63));
    EXPECT_EQ(CodesToUtf8(split["ArmyLst"].items[1]), Text(4, 63) + "   55 / 60");
    // 3 archers + 55 swordsmen = 58 for the new army; 211 - 58 = 153 left behind.
    EXPECT_EQ(split["ToSizeLbl"].Utf8(), "58");
    EXPECT_EQ(split["FromSizeLbl"].Utf8(), "153");
    EXPECT_EQ(s.ArmySize[0], 211);  // nobody leaves before the split is made
  };
  OpenSplit();
  EXPECT_EQ(opened, std::vector<std::string>{"ArmySplitFrm"});
}

// 99 archers are one short of the hundred the new army needs, so OK is refused and the screen
// stays in split mode.
TEST_F(SplitScreen, OkSplitsOnlyWithAHundredOnEachSideAndLetsTheWalkGoOn) {
  reply = [&](ui::Form& split) {
    Hold(split, "UpAniBtn", kSplitDownTimer, 99);
    Do(split, ui::EventKind::Click, "OkAniBtn");
    EXPECT_EQ(split["Helper"].Utf8(), Text(4, 19));
    EXPECT_FALSE(split.Closed());
    EXPECT_EQ(game.session.MapClickMode, kMapClickSplit);
    Do(split, ui::EventKind::Select, "ArmyLst", 2);  // the warlord makes the hundredth
    Hold(split, "UpAniBtn", kSplitDownTimer, 1);
    EXPECT_EQ(split["Helper"].Utf8(), "");
    Do(split, ui::EventKind::Click, "OkAniBtn");
    EXPECT_TRUE(split.Closed());
  };
  OpenSplit();
  EXPECT_EQ(game.session.MapClickMode, kMapClickWalk);
  EXPECT_TRUE(s.ArmyExists[1]);
  // The new army has exactly 100 (99 archers and the warlord) and stands at 20. The old one keeps
  // 211 - 100 = 111.
  EXPECT_EQ(s.ArmySize[1], 100);
  EXPECT_EQ(Count(2, kWarlord), 1);
  EXPECT_EQ(s.ArmyState[1], 20);
  EXPECT_EQ(s.ArmySize[0], 111);
  EXPECT_EQ(s.SelectedArmy, 1);  // the old army walks
  // After the split the raising set is empty.
  EXPECT_EQ(game.session.Raising.Total, 0);
}

// The timer runs 120 ticks while held and is never released. Whether cancelled or closed
// unanswered, the split is dropped and nothing is moved.
TEST_F(SplitScreen, LeavingWithoutASplitSwallowsTheWaypointClickAndEmptiesTheSet) {
  const struct {
    const char* what;
    const char* button;  // null: closed without an answer
  } cases[] = {{"cancel", "Noanibtn"}, {"closed unanswered", nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case rebuilds the waiting army and split mode.
    SplitWaits();
    reply = [&](ui::Form& split) {
      Do(split, ui::EventKind::Press, "UpAniBtn");
      for (int k = 0; k < 120; ++k) game.timers.Fire(kSplitDownTimer);
      if (c.button) Do(split, ui::EventKind::Click, c.button);
    };
    OpenSplit();
    EXPECT_EQ(game.session.MapClickMode, kMapClickSplitDropped);
    EXPECT_EQ(game.session.Raising.Total, 0);
    EXPECT_EQ(game.session.Raising.Soldiers, ArmySoldierCounts{});
    // The timer is stopped even though the button was never released.
    EXPECT_FALSE(game.timers.IsEnabled(kSplitDownTimer));
    EXPECT_FALSE(s.ArmyExists[1]);
    EXPECT_EQ(s.ArmySize[0], 211);
  }
}

}  // namespace
}  // namespace liege
