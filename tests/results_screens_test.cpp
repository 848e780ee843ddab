/*
 * Tests the battle results screen, the siege camp opened from the main screen's siege pictures,
 * and the withdrawal rule behind it. The fixture registers the camp and results screens and routes
 * every modal screen through a scripted loop, which records its name in `opened` and then passes
 * it to `reply`. It also clears the map of armies, so each case holds only the armies it stands.
 * Each case sets `reply` before the call that opens a screen, because the screen is answered
 * inside that call; the checks then read what `reply` captured or the state left behind.
 */
#include "screens/war/results_screens.hpp"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "army_support.hpp"
#include "county_screens_support.hpp"
#include "screens/war/camp_screens.hpp"
#include "war/armies.hpp"
#include "war/battle_handoff.hpp"

namespace liege {
namespace {

using test::Soldiers;

// Armies stood at kGate - 1 are one waypoint short of this gate; the siege camp does not list
// them, and withdrawing moves armies back to that waypoint.
constexpr Byte kGate = 63;  // before rival 1's castle

// A county with the main screen, the camp and the results and siege screens,
// and no army on the map. Every screen shown modally is answered by `reply`.
struct ResultsScreens : test::County {
  test::ScriptedLoop loop;
  std::vector<std::string> opened;
  std::function<void(ui::Form&)> reply;

  void SetUp() override {
    County::SetUp();
    RegisterCampScreens(game);
    RegisterResultsScreens(game);
    // The name is recorded before `reply` runs, so the outer screen comes first in `opened` even
    // when `reply` opens another screen.
    loop.reply = [this](ui::Form& form) {
      opened.push_back(form.Name());
      if (reply) reply(form);
    };
    game.screens.SetLoop(&loop);
    // Starting with no army on the map means the camp images and siege lists show only what a case
    // stands.
    test::NoArmies(s);
  }
  // The results test passes 1 for `moves`, and the screen shows it as "1 / 3" in WalkLbl.
  void Stand(int army, Byte waypoint, const Soldiers& soldiers, Byte moves = 2) {
    test::StandArmy(s, army, waypoint, soldiers, moves);
  }
  ui::Form& Main() { return *game.MainScreen(); }
};

TEST_F(ResultsScreens, TheResultsShowTheArmyTheDeadAndThePlunderOfAVictory) {
  const struct {
    const char* what;
    bool won;
    Byte army;
    Single moral;
    int title;           // 4:N
    const char* sound;
    std::string name;    // the army's caption
    const char* morale;  // as shown
  } cases[] = {
      {"a victory of the Lions", true, 2, 120.6f, 48, "victory.wav", Text(4, 113), "100"},
      {"a defeat of the Lions", false, 2, 40.7f, 47, "defeat.wav", Text(4, 113), "40"},
      {"the village held by its people", true, kGarrison, -130, 48, "victory.wav", Text(3, 63), "-100"},
  };
  // The expected morale shows 120.6 as 100, 40.7 as 40 and -130 as -100: the figure is held within
  // -100..100 and its fraction is dropped.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    t.services.played.clear();
    // Army 2 is stood again on every pass: 120 + 30 + 1 = 151 soldiers, the figure expected in
    // RegrutedLbl.
    Stand(2, 20, {{kArcher, 120}, {kCavalry, 30}, {kWarlord, 1}}, 1);
    s.SelectedArmy = c.army;
    s.Moral = c.moral;
    BattleReport report;
    report.won = c.won;
    report.ownDead = 75;
    report.enemyDead = 410;
    // Plunder is set only for a victory, so on a defeat all four PlunderLbl controls are expected
    // hidden.
    if (c.won) report.plunder = {101, 202, 303, 404};
    std::map<std::string, std::pair<std::string, bool>> shown;  // text, visible
    // Every control is captured here because the results screen is shown and answered inside
    // ShowBattleResults.
    reply = [&](ui::Form& form) {
      for (const auto& control : form.Controls()) shown[control->Name()] = {control->Utf8(), control->visible};
    };
    ShowBattleResults(game, report);
    ASSERT_EQ(opened.back(), "ResultsFrm");
    EXPECT_TRUE(Played(c.sound));

    EXPECT_EQ(shown["TitleLbl"].first, Text(4, c.title));
    EXPECT_EQ(shown["ArmyLbl"].first, c.name);
    EXPECT_EQ(shown["MoralLbl"].first, c.morale);
    EXPECT_EQ(shown["WeDeathLbl"].first, "75");
    EXPECT_EQ(shown["EnemyDeathLbl"].first, "410");
    // For the garrison the muster labels are hidden, but ArcherNameLbl is still expected to carry
    // its caption.
    const bool own = c.army != kGarrison;
    const std::vector<std::pair<std::string, std::string>> muster{
        {"ArcherLbl", "120"}, {"CavalryLbl", "30"}, {"WarlordLbl", "1"}, {"PaladinLbl", "0"},
        {"RegrutedLbl", "151"}, {"WalkLbl", "1 / 3"}};
    for (const auto& [label, figure] : muster) {
      EXPECT_EQ(shown[label].second, own) << label;
      if (own) {
        EXPECT_EQ(shown[label].first, figure) << label;
      }
    }
    EXPECT_EQ(shown["ArcherNameLbl"].first, Text(4, 61));
    const std::vector<std::string> plunder{"101", "202", "303", "404"};
    for (std::size_t k = 0; k < plunder.size(); ++k) {
      const auto& [text, visible] = shown["PlunderLbl" + std::to_string(k + 1)];
      EXPECT_EQ(visible, c.won);
      if (c.won) {
        EXPECT_EQ(text, plunder[k]);
      }
    }
  }
}

TEST_F(ResultsScreens, OkSettlesTheBattleAndRemovesItsFiles) {
  const struct {
    const char* what;
    Byte enemy;
    bool won;
    Soldiers survivors;
    Long gold, ore;  // added
    bool armyLeft;
  } cases[] = {
      {"the cave explored", kEnemyCave, true, {{kSwordsman, 180}}, 1500, 3300, true},
      {"a band beaten off with losses", kEnemyOutlaws1, false, {{kSwordsman, 40}}, 0, 0, true},
      {"nobody came back", kEnemyOutlaws1, false, {}, 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Stand(1, 20, c.survivors);
    s.SelectedArmy = 1;
    game.session.AttackingEnemyArmy = c.enemy;
    Main().Activate();
    const Long gold = s.Gold, ore = s.Ore;
    // Both battle files are written first, so their absence afterwards shows that OK removed them.
    for (const char* file : {"Fight_in.qz", "Fight_out.qz"}) test::WriteText(t.dir.Path() / file, "battle");
    BattleReport report;
    report.won = c.won;
    // Until OK the battle has changed nothing beyond what its report brought.
    bool untouched = false;
    reply = [&](ui::Form& results) {
      // This is read before OK is clicked, while the results screen is still open, to show that
      // settling waits for OK.
      untouched = s.Gold == gold && s.ArmyExists[0];
      Click(results, "OkAniBtn");
    };
    ShowBattleResults(game, report);
    EXPECT_TRUE(untouched);
    // Only the won cave adds gold (1500) and ore (3300); with no survivors the army slot and its
    // camp image are gone.
    EXPECT_EQ(s.Gold - gold, c.gold);
    EXPECT_EQ(s.Ore - ore, c.ore);
    EXPECT_EQ(s.ArmyExists[0], c.armyLeft);
    EXPECT_EQ(Main()["ArmyCamp1Img"].visible, c.armyLeft);
    EXPECT_FALSE(test::fs::exists(t.dir.Path() / "Fight_in.qz"));
    EXPECT_FALSE(test::fs::exists(t.dir.Path() / "Fight_out.qz"));
  }
}

TEST_F(ResultsScreens, TheSiegeCampShowsTheArmiesAtTheGate) {
  const struct {
    const char* what;
    const char* camp;
    std::vector<std::string> lines;  // army name and soldiers, line by line
    Byte selected;
  } cases[] = {
      {"rival 1's castle", "SiegeImg2", {Text(4, 113), "300", Text(4, 114), "150"}, 2},
      {"rival 2's castle has no gate on the roads", "SiegeImg3", {}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    t.services.played.clear();
    // Army 1 stands one short of the gate, so for rival 1 only armies 2 and 3 are listed, and the
    // selection moves to 2, the first army at the gate.
    Stand(1, kGate - 1, {{kArcher, 500}});
    Stand(2, kGate, {{kArcher, 300}});
    Stand(3, kGate, {{kMonk, 150}});
    s.SelectedArmy = 1;
    // Both sieges are running so that both siege pictures are shown on the main screen.
    s.Rival1Siege = s.Rival2Siege = 5;
    s.Season = 2;
    Main().Activate();
    std::vector<std::string> lines;
    bool lead = false;
    std::string season, helper;
    reply = [&](ui::Form& siege) {
      for (int row = 1; row <= kArmies; ++row)
        if (siege["ArmyNameLbl" + std::to_string(row)].visible)
          lines.insert(lines.end(), {siege["ArmyNameLbl" + std::to_string(row)].Utf8(),
                                     siege["RegrutedLbl" + std::to_string(row)].Utf8()});
      // Lead is enabled only when some army is listed; with none, Helper carries the note Text(4,
      // 172) instead.
      lead = siege["Okanibtn2"].enabled;
      season = siege["SeasonLbl"].Utf8();
      helper = siege["Helper"].Utf8();
    };
    Click(Main(), c.camp);
    ASSERT_EQ(opened.back(), "SiegeFrm");
    EXPECT_TRUE(Played("army01.wav"));
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(lead, !c.lines.empty());
    EXPECT_EQ(helper, c.lines.empty() ? Text(4, 172) : "");
    EXPECT_EQ(season, Text(4, 35));
    // For rival 2 nothing is listed and the selection stays at army 1.
    EXPECT_EQ(s.SelectedArmy, c.selected);
  }
}

// Army 1 is away from the gate, so Lead opens army 3's camp, titled Text(4, 114), with SplitBtn
// hidden.
TEST_F(ResultsScreens, LeadOpensTheCampOfTheFirstArmyAtTheGate) {
  Stand(1, 20, {{kArcher, 500}});
  Stand(3, kGate, {{kMonk, 150}});
  s.SelectedArmy = 1;
  s.Rival1Siege = 5;
  Main().Activate();
  std::string campTitle;
  bool commands = true;
  reply = [&](ui::Form& form) {
    if (form.Name() == "SiegeFrm") Click(form, "Okanibtn2");
    if (form.Name() == "ArmyCampFrm") {
      campTitle = form["TitleLbl"].Utf8();
      commands = form["SplitBtn"].visible;
    }
  };
  Click(Main(), "SiegeImg2");
  EXPECT_EQ(opened, (std::vector<std::string>{"SiegeFrm", "ArmyCampFrm"}));
  EXPECT_EQ(campTitle, Text(4, 114));
  EXPECT_FALSE(commands);
}

TEST_F(ResultsScreens, WithdrawLiftsTheSiegeAndTheArmiesFallBack) {
  Stand(1, kGate, {{kArcher, 500}});
  Stand(2, 20, {{kArcher, 300}});
  Stand(3, kGate, {{kMonk, 150}});
  s.Rival1Siege = 5;
  Main().Activate();
  ASSERT_TRUE(Main()["SiegeImg2"].visible);
  reply = [&](ui::Form& siege) { Click(siege, "Okanibtn3"); };
  Click(Main(), "SiegeImg2");
  EXPECT_EQ(s.Rival1Siege, kNone);
  // Armies 1 and 3 fall back from kGate to kGate - 1; army 2 at waypoint 20 stays where it was.
  EXPECT_EQ(s.ArmyState, (std::array<Byte, kArmies>{kGate - 1, 20, kGate - 1}));
  EXPECT_FALSE(Main()["SiegeImg2"].visible);
}

TEST(Sieges, WithdrawingEndsTheSiegeOfThatCastleOnly) {
  const struct {
    int rival;
    Byte siege1, siege2;
    std::array<Byte, kArmies> states;
  } cases[] = {
      // The armies at the gate fall back; a slot no longer in the field keeps its waypoint.
      {1, kNone, 7, {kGate - 1, 20, kGate}},
      // The second castle has no gate on the roads: nobody moves.
      {2, 7, kNone, {kGate, 20, kGate}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rival);
    GameState s;
    // Both sieges start at 7, so each case can check that the other castle's siege is left alone.
    s.Rival1Siege = s.Rival2Siege = 7;
    s.ArmyExists = {true, true, false};
    s.ArmyState = {kGate, 20, kGate};
    // Army 3 is not in the field, yet its waypoint equals kGate, so this checks that only armies
    // in the field are moved.
    WithdrawFromSiege(s, c.rival);
    EXPECT_EQ(s.Rival1Siege, c.siege1);
    EXPECT_EQ(s.Rival2Siege, c.siege2);
    EXPECT_EQ(s.ArmyState, c.states);
  }
}

}  // namespace
}  // namespace liege
