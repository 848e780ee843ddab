// The front end's side of the hand-over: the files its screens write are the
// ones the level reads at start-up, the hand-over numbers it reads refuse what
// is damaged, and each level finds its chapter and its texts.
#include <gtest/gtest.h>

#include "core/handover_files.hpp"
#include "core/startup.hpp"
#include "frontend/front_end_files.hpp"
#include "frontend/front_end_screens.hpp"
#include "test_support.hpp"

namespace liege {
namespace {

namespace fs = std::filesystem;
using frontend::TitleFrm;
using test::TempDir;
using test::TestGame;
using test::WriteText;

TextTables Texts(const GameDir& dir) {
  TextTables texts;
  std::vector<std::string> warnings;
  EXPECT_EQ(frontend::LoadTexts(dir, texts, warnings), "");
  return texts;
}

TEST(HandOverFiles, DamagedNumbersAreRefusedWithTheFileNamed) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> lay;  // puts something at the file's place
    bool ok;
    Long value;
    const char* said;  // part of the refusal
  };
  const auto text = [](std::string t) { return [t](const fs::path& f) { WriteText(f, t); }; };
  const Case cases[] = {
      {"as written", text("7\r\n"), true, 7, ""},
      {"unix line end", text("12\n"), true, 12, ""},
      {"the tutorial", text("18"), true, 18, ""},
      {"missing", [](const fs::path&) {}, false, 0, "missing"},
      {"empty", text(""), false, 0, "empty"},
      {"words", text("seven\n"), false, 0, "not a whole number"},
      {"two numbers", text("7 8\n"), false, 0, "not a whole number"},
      {"no level 0", text("0\n"), false, 0, "outside 1..18"},
      {"beyond the campaign", text("19\n"), false, 0, "outside 1..18"},
      {"beyond 32 bits", text("99999999999\n"), false, 0, "outside 1..18"},
      {"long", text(std::string(5000, '7')), false, 0, "bytes long"},
      {"a folder", [](const fs::path& f) { fs::create_directory(f); }, false, 0, "folder"},
      {"a link to nowhere", [](const fs::path& f) { fs::create_symlink("gone.qz", f); }, false, 0, "leads nowhere"},
      {"binary", text(std::string("\x07\x00\x00\x00", 4)), false, 0, "not a whole number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    c.lay(dir.Path() / "levelinfo.qz");
    const HandOverNumber read =
        ReadHandOverNumber(GameDir(dir.Path()), kLevelInfoFile, frontend::kLowestLevel, frontend::kHighestLevel);
    EXPECT_EQ(read.ok, c.ok) << read.error;
    EXPECT_EQ(read.value, c.value);
    if (!c.ok) {
      EXPECT_NE(read.error.find("levelinfo.qz"), std::string::npos) << read.error;
      EXPECT_NE(read.error.find(c.said), std::string::npos) << read.error;
    }
  }
}

TEST(HandOverFiles, AWriteReplacesTheNumberAndLeavesAFolderAlone) {
  TempDir dir;
  const GameDir game(dir.Path());
  WriteText(dir.Path() / "camp.qz", "3\r\n");
  EXPECT_EQ(WriteHandOverNumber(game, "\\camp.qz", 14), "");
  EXPECT_EQ(ReadHandOverNumber(game, "\\camp.qz", 1, 18).value, 14);
  fs::create_directory(dir.Path() / "LGame.qz");
  EXPECT_NE(WriteHandOverNumber(game, kLoadGameFile, 1).find("folder"), std::string::npos);
  EXPECT_TRUE(fs::is_directory(dir.Path() / "LGame.qz"));
  // Nothing half-written is left beside the files.
  for (const auto& entry : fs::directory_iterator(dir.Path()))
    EXPECT_FALSE(IsUnfinishedFileName(entry.path().filename().string())) << entry.path();
}

// What the title menu writes, the level's own start-up reads: the difficulty,
// whether to open the load screen, and a level the campaign lets it play.
TEST(TitleMenu, TheLevelStartsOnWhatTheMenuWrote) {
  struct Case {
    const char* choice;
    const char* levelInfo;  // nullptr: no file
    Byte difficulty;
    int loadScreens;
    const char* next;
  };
  const Case cases[] = {
      {"new 1", nullptr, 1, 0, "introdata.qz"},
      {"new 3", "garbage", 3, 0, "introdata.qz"},
      {"new 2", "10\r\n", 2, 0, "introdata.qz"},
      {"load", nullptr, 2, 1, "liege"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    TestGame t;
    // A new game forgets a load asked for earlier and never taken; a load asks anew.
    WriteText(t.dir.Path() / "LGame.qz", c.loadScreens == 0 ? "1\r\n" : "0\r\n");
    fs::remove(t.dir.Path() / "levelinfo.qz");
    if (c.levelInfo) WriteText(t.dir.Path() / "levelinfo.qz", c.levelInfo);
    if (std::string_view(c.choice) == "load") WriteText(t.dir.Path() / "levelinfo.qz", "7\r\n");

    const TextTables texts = Texts(t.game.dir);
    TitleFrm menu(t.game.dir, texts);
    EXPECT_EQ(menu.Choose(c.choice), "");
    EXPECT_TRUE(menu.Outcome().decided);
    EXPECT_EQ(menu.Outcome().program, c.next);

    int loadScreens = 0;
    const StartupReport report = StartLevel(t.game, [&loadScreens] { ++loadScreens; });
    ASSERT_FALSE(report.ended) << report.endMessage;
    EXPECT_EQ(t.game.session.Difficulty, c.difficulty);
    EXPECT_EQ(loadScreens, c.loadScreens);
  }
  // A campaign further on keeps its level.
  TestGame t;
  WriteText(t.dir.Path() / "levelinfo.qz", "10\r\n");
  const TextTables texts = Texts(t.game.dir);
  TitleFrm menu(t.game.dir, texts);
  EXPECT_EQ(menu.Choose("new 2"), "");
  EXPECT_EQ(ReadHandOverNumber(t.game.dir, kLevelInfoFile, 1, 18).value, 10);
}

// The options page edits what the in-game menu edits, and only OK stores it.
TEST(TitleMenu, OptionsAreStoredOnlyOnOk) {
  TestGame t;
  const TextTables texts = Texts(t.game.dir);
  InGameOptions expected;
  expected.Music = false;
  expected.DisableMsgS = true;  // the box says "sound for new messages"
  expected.MusicVolume = -500;

  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok);
    TitleFrm menu(t.game.dir, texts);
    for (const char* choice : {"options", "tick MusicOption 0", "tick DisableMsgSOption 0", "click MusicUpBtn",
                               "click MusicUpBtn", ok ? "ok" : "cancel"})
      EXPECT_EQ(menu.Choose(choice), "") << choice;
    EXPECT_FALSE(menu.Outcome().decided);
    EXPECT_EQ(menu.Describe()["screen"], "menu");
    TestGame level;
    fs::copy_file(t.dir.Path() / "Advanced.qz", level.dir.Path() / "Advanced.qz", fs::copy_options::overwrite_existing);
    ASSERT_TRUE(ReadInGameOptionsFile(level.game).warnings.empty());
    EXPECT_EQ(level.game.session.Options, ok ? expected : InGameOptions{});
  }
}

TEST(TitleMenu, AFileThatCannotBeWrittenStopsTheNewGameWithAWord) {
  TestGame t;
  fs::remove(t.dir.Path() / "Options.qz");
  fs::create_directory(t.dir.Path() / "Options.qz");
  const TextTables texts = Texts(t.game.dir);
  TitleFrm menu(t.game.dir, texts);
  EXPECT_EQ(menu.Choose("new 2"), "");
  EXPECT_FALSE(menu.Outcome().decided);
  EXPECT_NE(menu.Describe().value("problem", "").find("Options.qz"), std::string::npos);
  EXPECT_NE(menu.Choose("new 4"), "");
}

TEST(Chapters, EachLevelFindsItsChapterAndTexts) {
  struct Case {
    Long level;
    int title, intro, closingAfter;  // 2:N; the chapter closed when "\levelinfo.qz" holds the level
  };
  const Case cases[] = {
      {1, 17, 20, 1}, {7, 17, 26, 1}, {8, 18, 27, 1},  {13, 18, 32, 2},
      {14, 19, 33, 2}, {17, 19, 36, 3}, {18, 0, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(frontend::ChapterTitleText(frontend::ChapterOf(c.level)), c.title);
    EXPECT_EQ(frontend::IntroductionText(c.level), c.intro);
    EXPECT_EQ(frontend::ClosingText(frontend::ChapterWonBefore(c.level)), 67 + c.closingAfter);
  }
  // Every chapter has its closing words in the game's texts.
  TestGame t;
  const TextTables texts = Texts(t.game.dir);
  for (int chapter = 1; chapter <= 3; ++chapter) EXPECT_FALSE(texts.Utf8(2, frontend::ClosingText(chapter)).empty());
  for (int caption = 160; caption <= 169; ++caption) EXPECT_FALSE(texts.Utf8(3, caption).empty()) << caption;
}

}  // namespace
}  // namespace liege
