// The objectives screen and the level's end: which lines turn green, won and
// lost, and what continue, replay and menu leave for the other programs.
#include "levelflow/objectives.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save_games.hpp"
#include "core/settings.hpp"
#include "core/startup.hpp"
#include "screens/game_setup.hpp"
#include "screens/levelflow/objectives_screen.hpp"
#include "test_support.hpp"

namespace liege {
namespace {

using test::Ev;
using ui::EventKind;

struct Objectives : testing::Test {
  test::TestGame t;
  Game& game = t.game;
  GameState& s = game.state;

  void SetUp() override {
    RegisterScreens(game);
    ASSERT_FALSE(StartLevel(game, [] {}).ended);
    for (const char* program : {"splash.qz", "menudata.qz", "introdata.qz", "outrodata.qz"})
      test::WriteText(t.dir.Path() / program, "");
  }
  std::string Read(const char* file) {
    std::vector<std::uint8_t> bytes;
    if (!game.dir.ReadFile(file, bytes, 64).empty()) return "(none)";
    return std::string(bytes.begin(), bytes.end());
  }
  // The programs the level hands over to once it has ended (a game without a
  // window starts them one after the other then).
  std::vector<std::string> Started() const {
    std::vector<std::string> names;
    for (const auto& next : game.session.ProgramsAtExit) {
      names.push_back(std::filesystem::path(next.file).filename().string());
      EXPECT_EQ(next.arguments, (std::vector<std::string>{"--game-dir", t.dir.Path().string(), "--headless"}));
    }
    return names;
  }
  // Opens the objectives screen the way the game does; without a modal loop it
  // loads and stays on the stack for the test to read and click.
  TipsFrm& Open(int argument = 0) {
    auto* tips = dynamic_cast<TipsFrm*>(game.Screen(ScreenId::Objectives));
    tips->OpenedFor(argument);
    tips->Load();
    return *tips;
  }
};

// Continue after a won level, for levels around the campaign's turns.
TEST_F(Objectives, ContinueWritesTheCampaignAndStartsTheNextProgram) {
  struct Case {
    const char* what;
    Byte level;
    const char* camp;  // the campaign file before, nullptr for none
    std::string campAfter, levelInfoAfter;
    std::vector<std::string> started;
  };
  const std::vector<std::string> intro{"splash.qz", "introdata.qz"}, outro{"splash.qz", "outrodata.qz"},
      menu{"splash.qz", "menudata.qz"};
  const Case cases[] = {
      {"the level of a chapter's end", 7, "7\n", "8\r\n", "8\r\n", outro},
      {"a level within a chapter", 5, "5\n", "6\r\n", "6\r\n", intro},
      {"level 3 replayed after level 5 was unlocked", 3, "5\n", "5\n", "7\r\n", intro},
      {"the last level writes 17, never 18", 17, "17\n", "17\r\n", "17\r\n", outro},
      {"the tutorial writes nothing and goes to the menu", 18, "4\n", "4\n", "7\r\n", menu},
      {"no campaign file counts as no progress", 5, nullptr, "6\r\n", "6\r\n", intro},
      {"a damaged campaign file counts as no progress", 5, "five\n", "6\r\n", "6\r\n", intro},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game.session.ProgramsAtExit.clear();
    game.session.EndProgram = false;
    std::filesystem::remove(t.dir.Path() / "camp.qz");
    if (c.camp) test::WriteText(t.dir.Path() / "camp.qz", c.camp);
    test::WriteBytes(t.dir.Path() / "levelinfo.qz", NumberFileBytes(7));
    test::WriteBytes(t.dir.Path() / "LGame.qz", NumberFileBytes(1));
    s.Level = c.level;
    EXPECT_EQ(ContinueCampaign(game), "");
    EXPECT_EQ(Read("\\camp.qz"), c.campAfter);
    EXPECT_EQ(Read("\\levelinfo.qz"), c.levelInfoAfter);
    EXPECT_EQ(Read("\\LGame.qz"), "0\r\n");
    EXPECT_EQ(Started(), c.started);
    EXPECT_TRUE(game.session.EndProgram);
  }
}

TEST_F(Objectives, AProgramThatCannotBeStartedIsToldAndTheLevelStillEnds) {
  std::filesystem::remove(t.dir.Path() / "splash.qz");
  std::filesystem::remove(t.dir.Path() / "menudata.qz");
  s.Level = 7;
  const std::string problems = LeaveToMenu(game);
  EXPECT_NE(problems.find("splash.qz could not be started"), std::string::npos);
  EXPECT_NE(problems.find("menudata.qz could not be started"), std::string::npos);
  EXPECT_TRUE(game.session.EndProgram);
}

TEST_F(Objectives, LinesTurnGreenAndStayGreen) {
  TipsFrm& tips = Open();
  EXPECT_EQ(tips["TipLbl1"].Utf8(), "Lead your armies to both allied forces waiting on the map.");
  EXPECT_EQ(tips["TipLbl1"].tone, ui::Tone::Normal);
  EXPECT_TRUE(tips["CloseBtn"].visible);
  EXPECT_FALSE(tips["NextLbl"].visible);

  // Both allies reached: the first line is done, and stays done once the flags
  // are open again; the level is not won while the baron lives.
  s.MissionTarget1Open = s.MissionTarget2Open = false;
  Open();
  s.MissionTarget1Open = true;
  Open();
  EXPECT_EQ(tips["TipLbl1"].tone, ui::Tone::Done);
  EXPECT_EQ(tips["TipLbl2"].tone, ui::Tone::Normal);
  EXPECT_FALSE(game.session.Progress.LevelWon);

  // The baron dead: won. Close and the introduction's link give way to continue.
  s.Rival1.Alive = false;
  Open();
  EXPECT_TRUE(game.session.Progress.LevelWon);
  EXPECT_FALSE(tips["CloseBtn"].visible);
  EXPECT_FALSE(tips["Label1"].visible);
  EXPECT_TRUE(tips["NextLbl"].visible);
  EXPECT_TRUE(tips["ContinueLbl"].visible);

  // A load does not take the marks back.
  ASSERT_TRUE(ReadSave(game, kFirstSave).Loaded());
  Open();
  EXPECT_TRUE(game.session.Progress.LevelWon);
  EXPECT_EQ(tips["TipLbl1"].tone, ui::Tone::Done);
}

TEST_F(Objectives, LostOverridesWon) {
  s.MissionTarget1Open = s.MissionTarget2Open = false;
  s.Rival1.Alive = false;
  s.LordAlive = false;
  TipsFrm& tips = Open();
  // Both sets of buttons: continue for the objectives met, replay and menu for the loss.
  EXPECT_TRUE(tips["NextLbl"].visible);
  EXPECT_TRUE(tips["ReplayBtn"].visible);
  EXPECT_TRUE(tips["MenuBtn"].visible);
  EXPECT_FALSE(tips["CloseBtn"].visible);
  EXPECT_EQ(tips["TipLbl1"].Utf8(), "Your lord has fallen. The county is lost.");
  EXPECT_EQ(tips["TipLbl1"].tone, ui::Tone::Warning);
  EXPECT_EQ(tips["TipLbl2"].Utf8(), "");

  // The second rival's deed is told under his title.
  Open(93);
  EXPECT_EQ(tips["TitleLbl"].Utf8(), "Lord Hadwin Skarr has taken Wendmark");
  EXPECT_EQ(tips["TipLbl1"].Utf8(), "An assassin has slain your lord. Your county is lost.");
}

TEST_F(Objectives, ReplayGoesBackToTheFirstSaveOfThisLevelOnly) {
  s.LordAlive = false;
  s.Gold = 5;
  TipsFrm& tips = Open();
  tips.Dispatch(Ev(EventKind::Click, "ReplayBtn"));
  EXPECT_TRUE(s.LordAlive);
  EXPECT_NE(s.Gold, 5);

  // A first save of another level leaves the county as it is.
  s.Level = 6;
  ASSERT_TRUE(WriteSave(game, kFirstSave).ok);
  s.Level = 7;
  s.LordAlive = false;
  s.Gold = 5;
  Open().Dispatch(Ev(EventKind::Click, "ReplayBtn"));
  EXPECT_FALSE(s.LordAlive);
  EXPECT_EQ(s.Gold, 5);
}

TEST_F(Objectives, TheIntroductionPage) {
  TipsFrm& tips = Open();
  tips.Dispatch(Ev(EventKind::Click, "Label1"));
  EXPECT_FALSE(tips["TipLbl1"].visible);
  EXPECT_TRUE(tips["ChapterLbl"].visible);
  EXPECT_EQ(tips["ChapterLbl"].Utf8(), "Chapter One: The Border Wars");
  EXPECT_FALSE(tips["IntroTextLbl"].Utf8().empty());
}

// Each level's objectives as its table row sets them, spot-checked where a
// level reads something of its own.
TEST_F(Objectives, EachLevelReadsItsOwnConditions) {
  struct Case {
    Byte level;
    void (*set)(Game&);
    std::array<Byte, 5> done;
    bool won;
  };
  const Case cases[] = {
      {3, [](Game& g) { g.state.Outlaw1Present = 0, g.state.Village2State = 6; }, {1, 0, 0, 0, 0}, true},
      {17, [](Game& g) { g.state.Outlaw1Present = g.state.Outlaw2Present = 0; }, {1, 0, 0, 0, 0}, true},
      {18, [](Game& g) { g.state.TutorialStep = 30; }, {1, 0, 0, 0, 0}, true},
      {18, [](Game& g) { g.state.TutorialStep = 29; }, {0, 0, 0, 0, 0}, false},
      {8, [](Game& g) { g.state.Moral = 55.0f, g.state.ScienceLevel = 6; }, {0, 0, 0, 1, 1}, false},
      {5, [](Game& g) { g.state.Diplo = 75; }, {0, 1, 0, 0, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.level});
    game.session.Progress = {};
    s = NewLevelState(2, game.rng);
    s.Level = c.level;
    c.set(game);
    EvaluateObjectives(game);
    EXPECT_EQ(game.session.Progress.ObjectiveDone, c.done);
    EXPECT_EQ(game.session.Progress.LevelWon, c.won);
  }
}

}  // namespace
}  // namespace liege
