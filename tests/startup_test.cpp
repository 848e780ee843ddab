/*
 * Tests StartLevel on a game folder laid out by TestGame: what ends start-up and what only warns,
 * the settings and texts it reads, the first save it writes, and the removal of temporary files
 * left by interrupted saves. Start wraps StartLevel with a callback that counts how often the load
 * screen is asked for. Each test builds its own TestGame, spoils or adds files in its folder, then
 * starts and checks the StartupReport, where ended and endMessage mark a refused start and
 * warnings list the problems start-up got past.
 */
#include "core/startup.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include "core/save_games.hpp"
#include "core/save_record.hpp"
#include "test_support.hpp"

namespace liege {
namespace {

namespace fs = std::filesystem;
using test::TestGame;
using test::WriteBytes;
using test::WriteText;

// The count is optional; with no counter the callback does nothing.
StartupReport Start(TestGame& t, int* loadScreens = nullptr) {
  return StartLevel(t.game, [loadScreens] {
    if (loadScreens) ++*loadScreens;
  });
}

TEST(Startup, OnlyNinetySixOrOneHundredTwentyDotsPerInch) {
  // Only 96 and 120 let the game start, and only 96 turns on form scaling.
  for (int dpi : {96, 120, 72, 144}) {
    SCOPED_TRACE(dpi);
    TestGame t;
    t.services.dotsPerInch = dpi;
    const StartupReport report = Start(t);
    EXPECT_EQ(report.ended, dpi != 96 && dpi != 120);
    if (!report.ended) {
      EXPECT_EQ(t.game.session.ScaleForms, dpi == 96);
    }
  }
}

TEST(Startup, ANewLevelIsSetUpAndSavedFirst) {
  TestGame t;
  const StartupReport report = Start(t);
  ASSERT_FALSE(report.ended) << report.endMessage;
  EXPECT_TRUE(report.warnings.empty());
  EXPECT_EQ(t.game.state.Level, 7);
  EXPECT_EQ(t.game.state.Turn, 1);
  EXPECT_EQ(t.game.session.Difficulty, 2);
  EXPECT_EQ(t.game.session.Tables.WoodInfo[0], 155);
  EXPECT_EQ(t.game.session.GraphicsDir, "\\graphics\\high\\");
  EXPECT_FALSE(t.game.session.Texts.Utf8(1, 126).empty());
  // The first save is written at start-up as a whole 792-byte record.
  EXPECT_EQ(test::ReadBytes(t.dir.Path() / "Save Game" / "FirstSave.s7_").size(), 792u);
}

// When "FirstSave" cannot be written the warning says what a restart of the
// level would find: an older start kept whole, or nothing to load.
TEST(Startup, AFirstSaveThatCannotBeWrittenSaysWhatARestartWouldFind) {
  constexpr const char* kOlderRemains =
      "; an older \"FirstSave\" remains, so restarting the level goes back to the county of an earlier start, not to "
      "this one";
  constexpr const char* kNoneToLoad = "; no \"FirstSave\" can be loaded, so restarting the level will not be possible";
  struct Case {
    const char* what;
    // Zero means no older file; kSaveRecordSize makes a whole record and 100 a damaged one.
    std::size_t olderBytes;  // an older FirstSave of this many bytes, or none
    bool folderAtTheName;    // a folder stands where the file would go
    bool saveFolderIsAFile;
    const char* ending;
  };
  const Case cases[] = {
      {"a folder at the name", 0, true, false, kNoneToLoad},
      {"the save folder is a file", 0, false, true, kNoneToLoad},
      {"an older start is kept", kSaveRecordSize, false, false, kOlderRemains},
      {"an older start is damaged", 100, false, false, kNoneToLoad},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame t;
    const fs::path saves = t.dir.Path() / "Save Game";
    const fs::path first = saves / "FirstSave.s7_";
    if (c.folderAtTheName) fs::create_directories(first);
    if (c.saveFolderIsAFile) {
      fs::remove_all(saves);
      WriteText(saves, "not a folder");
    }
    // The older file is filled with 7s so that the check at the end can show it was not touched.
    const std::vector<std::uint8_t> older(c.olderBytes, 7);
    if (c.olderBytes > 0) {
      WriteBytes(first, older);
      // A folder at every name the new file could take makes the write fail,
      // even for the superuser.
      t.game.dir.SetTemporaryNameSource([] { return std::uint64_t{7}; });
      // Fixing the name source at 7 makes the temporary name predictable, and a folder standing at
      // that name blocks the write.
      fs::create_directory(saves / ".liege-tmp-0000000000000007-FirstSave.s7_.part");
    }
    const StartupReport report = Start(t);
    ASSERT_FALSE(report.ended) << report.endMessage;
    ASSERT_EQ(report.warnings.size(), 1u);
    const std::string& warning = report.warnings[0];
    // The warning names the file first and ends with what a restart of the level would find.
    EXPECT_TRUE(warning.starts_with("Save Game/FirstSave.s7_")) << warning;
    EXPECT_TRUE(warning.ends_with(c.ending)) << warning;
    if (c.olderBytes > 0) {
      EXPECT_EQ(test::ReadBytes(first), older);
    }
  }
}

TEST(Startup, TheMenusRequestForTheLoadScreenIsHonouredOnce) {
  TestGame t;
  // LGame.qz holding 1 asks for the load screen.
  WriteText(t.dir.Path() / "LGame.qz", "1\r\n");
  int shown = 0;
  ASSERT_FALSE(Start(t, &shown).ended);
  EXPECT_EQ(shown, 1);
  // The request is answered by writing 0 back, so a later start finds no request.
  EXPECT_EQ(test::ReadBytes(t.dir.Path() / "LGame.qz"), NumberFileBytes(0));
  // A second game on the same folder must not show the load screen again.
  Game again(GameDir(t.dir.Path()), t.services, 2);
  StartLevel(again, [&shown] { ++shown; });
  EXPECT_EQ(shown, 1);
}

TEST(Startup, ALevelTheCampaignHasNotOpenedEndsTheProgram) {
  // A level number, an empty file and text that is no number all end the program with a message.
  for (const std::string levelInfo : {"6", "", "garbage"}) {
    SCOPED_TRACE(levelInfo);
    TestGame t;
    WriteText(t.dir.Path() / "levelinfo.qz", levelInfo);
    const StartupReport report = Start(t);
    EXPECT_TRUE(report.ended);
    EXPECT_FALSE(report.endMessage.empty());
  }
}

TEST(Startup, SettingsDecideGraphicsSoundAndDifficulty) {
  TestGame t;
  t.services.soundOutputs = 1;
  StartupSettings settings = DefaultStartupSettings();
  // Bytes[1] below 16 chooses the low graphics.
  settings.Bytes[1] = 8;        // not 16: the low graphics
  settings.Integers[6] = 1;     // no sound
  WriteBytes(t.dir.Path() / "Optim.qz", PackStartupSettings(settings));
  // Options.qz holds the difficulty, here 3, which also sets the tables such as TradeMinDiplo.
  WriteText(t.dir.Path() / "Options.qz", "3\r\n");
  ASSERT_FALSE(Start(t).ended);
  EXPECT_EQ(t.game.session.GraphicsDir, "\\graphics\\low\\");
  EXPECT_FALSE(t.game.session.SoundsOn);
  EXPECT_EQ(t.game.session.Difficulty, 3);
  EXPECT_EQ(t.game.session.Tables.TradeMinDiplo, 95);
}

TEST(Startup, DamagedSettingsFallBackToTheStandardOnesWithAWarning) {
  TestGame t;
  // A 22-byte startup file, a difficulty that is no number and a missing options file give three
  // warnings between them, and each falls back to its default.
  WriteBytes(t.dir.Path() / "Optim.qz", std::vector<std::uint8_t>(22, 1));
  WriteText(t.dir.Path() / "Options.qz", "hard");
  fs::remove(t.dir.Path() / "Advanced.qz");
  const StartupReport report = Start(t);
  ASSERT_FALSE(report.ended);
  EXPECT_EQ(report.warnings.size(), 3u);
  EXPECT_EQ(t.game.session.Difficulty, 2);
  EXPECT_EQ(t.game.session.Startup, DefaultStartupSettings());
  EXPECT_EQ(t.game.session.Options, InGameOptions{});
  // The settings files of the other programs are not rewritten.
  EXPECT_EQ(test::ReadBytes(t.dir.Path() / "Optim.qz").size(), 22u);
  EXPECT_FALSE(fs::exists(t.dir.Path() / "Advanced.qz"));
}

TEST(Startup, ADamagedTextFileEndsStartUpNamingFileAndOffset) {
  TestGame t;
  // A text file cut short fails at byte offset 4, and start-up ends before the first save is
  // written.
  WriteBytes(t.dir.Path() / "localizations" / "captions.loc", {0x10, 0x00, 0x03, 0x00, 0x41});
  const StartupReport report = Start(t);
  EXPECT_TRUE(report.ended);
  EXPECT_NE(report.endMessage.find("captions.loc, byte offset 4"), std::string::npos) << report.endMessage;
  EXPECT_FALSE(fs::exists(t.dir.Path() / "Save Game" / "FirstSave.s7_"));
}

TEST(Startup, BytesAfterTheLastTextAreAWarningNotAnEnd) {
  TestGame t;
  const fs::path file = t.dir.Path() / "localizations" / "captions.loc";
  auto bytes = test::ReadBytes(file);
  const std::size_t whole = bytes.size();
  // Three bytes added after the last text are reported at the old size, as an offset, and the
  // texts before them still load.
  bytes.insert(bytes.end(), {0x0D, 0x0A, 0x1A});
  WriteBytes(file, bytes);
  const StartupReport report = Start(t);
  ASSERT_FALSE(report.ended) << report.endMessage;
  ASSERT_EQ(report.warnings.size(), 1u);
  EXPECT_NE(report.warnings[0].find("captions.loc, byte offset " + std::to_string(whole) + ": 3 bytes"),
            std::string::npos)
      << report.warnings[0];
  EXPECT_FALSE(t.game.session.Texts.Utf8(3, 5).empty());  // the captions are there: 3:5 "Save"
}

TEST(Startup, TwoStartsOnTheEasiestDifficultyDiffer) {
  TestGame a(11), b(12);
  WriteText(a.dir.Path() / "Options.qz", "1");
  WriteText(b.dir.Path() / "Options.qz", "1");
  ASSERT_FALSE(Start(a).ended);
  ASSERT_FALSE(Start(b).ended);
  // Different seeds give different counties, while the gold of each is still even.
  EXPECT_NE(a.game.state, b.game.state);
  EXPECT_EQ(a.game.state.Gold % 2, 0);
  EXPECT_EQ(b.game.state.Gold % 2, 0);
}

TEST(InGameOptionsFile, TheOptionsScreenWritesWhatTheMainScreenReads) {
  TestGame t;
  // Values set away from the defaults show that the file read back holds them, not the defaults.
  t.game.session.Options.AutoSave = false;
  t.game.session.Options.SoundVolume = -4000;
  ASSERT_EQ(WriteInGameOptionsFile(t.game), "");
  t.game.session.Options = InGameOptions{};
  EXPECT_TRUE(ReadInGameOptionsFile(t.game).warnings.empty());
  EXPECT_FALSE(t.game.session.Options.AutoSave);
  EXPECT_EQ(t.game.session.Options.SoundVolume, -4000);
}

TEST(Startup, TheUnfinishedFilesOfAnInterruptedSaveAreRemovedAndNothingElse) {
  TestGame t;
  const fs::path root = t.dir.Path();
  const fs::path saves = root / "Save Game";
  // A file outside the game folder, the target of a link below, shows that removal never follows a
  // link.
  const fs::path outside = root.parent_path() / (root.filename().string() + "-outside");
  WriteText(outside / "letters.txt", "the player's own letters");
  const std::string pattern = ".liege-tmp-0123456789abcdef-";
  // Removed: the game's own regular temporary files, in both folders it writes.
  const std::vector<fs::path> leftovers = {saves / (pattern + "QuickSave.s7_.part"),
                                           saves / (pattern + "Winter camp.s7_.part"),
                                           root / (pattern + "Advanced.qz.part")};
  for (const fs::path& file : leftovers) WriteText(file, "half a save");
  // Kept: a link, a folder and a pipe of the pattern, names that only look like
  // it, a file of the pattern in a folder the game does not write, and a
  // temporary file another copy of the game is still writing.
  const fs::path link = saves / (pattern + "Link.s7_.part");
  fs::create_symlink(outside / "letters.txt", link);
  const fs::path folder = saves / (pattern + "Folder.s7_.part");
  fs::create_directory(folder);
  const fs::path pipe = root / (pattern + "Pipe.qz.part");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  const fs::path busy = saves / (pattern + "Busy.s7_.part");
  WriteText(busy, "being written");
  // An exclusive lock marks a temporary file that another copy of the game is still writing.
  const int busyFd = ::open(busy.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(::flock(busyFd, LOCK_EX), 0);
  const std::vector<fs::path> kept = {link, folder, pipe, busy,
                                      saves / ".QuickSave.s7_.new-123",
                                      saves / ".liege-tmp-0123456789abcdef-QuickSave.s7_",
                                      saves / "Autumn.s7_",
                                      root / "localizations" / (pattern + "captions.loc.part")};
  // The first four kept entries are already made above; the rest are plain files.
  for (std::size_t i = 4; i < kept.size(); ++i) WriteText(kept[i], "the player's");

  const StartupReport report = Start(t);
  ::close(busyFd);

  ASSERT_FALSE(report.ended) << report.endMessage;
  // Only the three leftovers are removed, and the warning counts them.
  EXPECT_EQ(report.warnings, std::vector<std::string>{"removed 3 unfinished files left by interrupted saves"});
  // symlink_status checks the entry itself, so a kept link counts as present even though it is a
  // link.
  for (const fs::path& file : leftovers) EXPECT_FALSE(fs::exists(fs::symlink_status(file))) << file;
  for (const fs::path& file : kept) EXPECT_TRUE(fs::exists(fs::symlink_status(file))) << file;
  // The letters still hold all 24 bytes of their text.
  EXPECT_EQ(test::ReadBytes(outside / "letters.txt").size(), 24u);
  fs::remove_all(outside);
}

}  // namespace
}  // namespace liege
