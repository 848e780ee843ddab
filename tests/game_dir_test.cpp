#include "core/game_dir.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cinttypes>
#include <cstdio>

#include "test_support.hpp"

namespace liege {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempDir;
using test::WriteText;

const std::vector<std::uint8_t> kSave(792, 0x5A);

std::string Text(const fs::path& file) {
  const auto bytes = ReadBytes(file);
  return {bytes.begin(), bytes.end()};
}

bool IsLink(const fs::path& path) { return fs::is_symlink(fs::symlink_status(path)); }

// The temporary name a replacement of `finalName` takes for the random number `random`.
std::string TemporaryNameFor(std::uint64_t random, const std::string& finalName) {
  char digits[17];
  std::snprintf(digits, sizeof digits, "%016" PRIx64, random);
  return ".liege-tmp-" + std::string(digits) + "-" + finalName + ".part";
}

// A game directory with a "Save Game" folder and, beside it, a folder standing
// for the rest of the player's disk.
struct Planted {
  TempDir temp;
  fs::path root = temp.Path() / "game";
  fs::path saves = root / "Save Game";
  fs::path outside = temp.Path() / "outside";
  GameDir dir{root};
  Planted() {
    fs::create_directories(saves);
    fs::create_directories(outside);
    WriteText(outside / "letters.txt", "the player's own letters");
  }
};

TEST(GameDirTemporaryFiles, LinksPlantedAtTheNamesASaveCouldTakeAreNeverWrittenThrough) {
  struct Case {
    const char* what;
    bool systemNames;    // the system's random names, else 0, 1, 2, ... in turn
    int plantedNames;    // of the names in turn, how many carry a planted link
    bool lands;
  };
  const Case cases[] = {
      {"every name but the last of the tries taken", false, 15, true},
      {"every name of the tries taken", false, 16, false},
      {"the old predictable name taken, random names", true, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Planted p;
    std::uint64_t next = 0;
    if (!c.systemNames) p.dir.SetTemporaryNameSource([&next] { return next++; });
    std::vector<fs::path> links = {p.saves / (".QuickSave.s7_.new-" + std::to_string(::getpid()))};
    for (int i = 0; i < c.plantedNames; ++i)
      links.push_back(p.saves / TemporaryNameFor(static_cast<std::uint64_t>(i), "QuickSave.s7_"));
    // Half lead to a file outside, half to a name outside nothing stands at yet.
    for (std::size_t i = 0; i < links.size(); ++i)
      fs::create_symlink(i % 2 == 0 ? p.outside / "letters.txt" : p.outside / "new.txt", links[i]);

    const std::string error = p.dir.WriteFile("\\Save Game\\QuickSave.s7_", kSave);

    EXPECT_EQ(error.empty(), c.lands) << error;
    EXPECT_EQ(Text(p.outside / "letters.txt"), "the player's own letters");
    EXPECT_FALSE(fs::exists(p.outside / "new.txt"));
    for (const fs::path& link : links) EXPECT_TRUE(IsLink(link)) << link;
    EXPECT_EQ(fs::exists(p.saves / "QuickSave.s7_"), c.lands);
    if (c.lands) {
      EXPECT_EQ(ReadBytes(p.saves / "QuickSave.s7_"), kSave);
    }
    // Nothing else is left in the folder: the links and the save.
    EXPECT_EQ(static_cast<std::size_t>(std::distance(fs::directory_iterator(p.saves), fs::directory_iterator())),
              links.size() + (c.lands ? 1 : 0));
  }
}

TEST(GameDirTemporaryFiles, OnlyTheGamesOwnPatternIsTakenForAnUnfinishedFile) {
  const std::string final = "QuickSave.s7_";
  struct Case {
    std::string name;
    bool unfinished;
  };
  const Case cases[] = {
      {TemporaryNameFor(0x0123456789abcdefu, final), true},
      {TemporaryNameFor(0, "x"), true},
      {".liege-tmp-0123456789abcdef-.part", true},
      {".liege-tmp-0123456789ABCDEF-" + final + ".part", false},
      {".liege-tmp-0123456789abcde-" + final + ".part", false},
      {".liege-tmp-0123456789abcdef0-" + final + ".part", false},
      {".liege-tmp-0123456789abcdef-" + final, false},
      {"liege-tmp-0123456789abcdef-" + final + ".part", false},
      {".QuickSave.s7_.new-123", false},
      {final, false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsUnfinishedFileName(c.name), c.unfinished) << c.name;
}

TEST(GameDirTemporaryFiles, AVeryLongNameStillGetsATemporaryFileOfThePattern) {
  Planted p;
  const std::string longName(250, 'w');
  ASSERT_EQ(p.dir.WriteFile("\\Save Game\\" + longName, kSave), "");
  EXPECT_EQ(ReadBytes(p.saves / longName), kSave);
}

// What can stand at a name where a file of the game should be.
enum class Thing { Nothing, File, Folder, Pipe, LinkLoop, DanglingLink, LinkToFileOutside, LinkToDevice };

void Make(Thing thing, const fs::path& at, const fs::path& outside) {
  switch (thing) {
    case Thing::Nothing: break;
    case Thing::File: WriteText(at, "12\r\n"); break;
    case Thing::Folder: fs::create_directory(at); break;
    case Thing::Pipe: ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); break;
    case Thing::LinkLoop:
      fs::create_symlink(at.filename().string() + ".other", at);
      fs::create_symlink(at.filename(), at.string() + ".other");
      break;
    case Thing::DanglingLink: fs::create_symlink(outside / "new.txt", at); break;
    case Thing::LinkToFileOutside: fs::create_symlink(outside / "letters.txt", at); break;
    case Thing::LinkToDevice: fs::create_symlink("/dev/null", at); break;
  }
}

// Reading says what stands where the file should be; writing replaces a link
// (never writing through it) but leaves a folder, a pipe or a device alone.
TEST(GameDirNotAFile, ReadingAndWritingSayWhatStandsWhereTheFileShouldBe) {
  struct Case {
    Thing thing;
    const char* read;   // "" when the file is read
    const char* write;  // "" when the file is written
  };
  const Case cases[] = {
      {Thing::Nothing, "Save Game/X.s7_: the file is missing", ""},
      {Thing::File, "", ""},
      {Thing::Folder, "Save Game/X.s7_ is a folder, not a file",
       "Save Game/X.s7_ is a folder, not a file; nothing was written"},
      {Thing::Pipe, "Save Game/X.s7_ is a pipe, not a file", "Save Game/X.s7_ is a pipe, not a file; nothing was written"},
      {Thing::LinkLoop, "Save Game/X.s7_ is a link that goes round in a circle", ""},
      {Thing::DanglingLink, "Save Game/X.s7_ is a link that leads nowhere", ""},
      {Thing::LinkToFileOutside, "", ""},
      {Thing::LinkToDevice, "Save Game/X.s7_ is a device, not a file", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.thing));
    Planted p;
    const fs::path at = p.saves / "X.s7_";
    Make(c.thing, at, p.outside);
    std::vector<std::uint8_t> bytes;
    EXPECT_EQ(p.dir.ReadFile("\\Save Game\\X.s7_", bytes, 4096), c.read);
    EXPECT_EQ(p.dir.Exists("\\Save Game\\X.s7_"), c.thing != Thing::Nothing);
    const std::size_t expectedSize = c.thing == Thing::File ? 4 : c.thing == Thing::LinkToFileOutside ? 24 : 0;
    EXPECT_EQ(bytes.size(), expectedSize);

    EXPECT_EQ(p.dir.WriteFile("\\Save Game\\X.s7_", kSave), c.write);
    if (*c.write == '\0') {
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(at)));
      EXPECT_EQ(ReadBytes(at), kSave);
    } else {
      EXPECT_EQ(fs::symlink_status(at).type(), c.thing == Thing::Folder ? fs::file_type::directory : fs::file_type::fifo);
    }
    EXPECT_EQ(Text(p.outside / "letters.txt"), "the player's own letters");
    EXPECT_FALSE(fs::exists(p.outside / "new.txt"));
  }
}

}  // namespace
}  // namespace liege
