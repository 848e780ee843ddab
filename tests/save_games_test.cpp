#include "core/save_games.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include "core/save_record.hpp"
#include "test_support.hpp"

namespace liege {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TestGame;

fs::path SaveFile(const TestGame& t, const std::string& name) {
  return t.dir.Path() / "Save Game" / (name + ".s7_");
}

TEST(SaveNames, WhatAPlayerMayCallASave) {
  struct Case {
    std::string typed;
    SaveNameProblem problem;
  };
  const Case cases[] = {
      {"Before the siege", SaveNameProblem::None},
      {"  padded  ", SaveNameProblem::None},
      {std::string(64, 'a'), SaveNameProblem::None},
      {"AutoSave", SaveNameProblem::None},
      {"", SaveNameProblem::Empty},
      {"   ", SaveNameProblem::Empty},
      {std::string(65, 'a'), SaveNameProblem::TooLong},
      {"../x", SaveNameProblem::PathSeparator},
      {"a\\b", SaveNameProblem::PathSeparator},
      {"..", SaveNameProblem::ParentFolder},
      {"x..y", SaveNameProblem::ParentFolder},
      {"tab\there", SaveNameProblem::ControlCharacter},
      {std::string("new\nline"), SaveNameProblem::ControlCharacter},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(CheckSaveName(TrimSaveName(c.typed)), c.problem);
  }
}

TEST(SaveGames, SaveLoadSaveGivesTheSameBytes) {
  TestGame t;
  t.game.state.Gold = 4321;
  t.game.state.Turn = 17;
  ASSERT_TRUE(WriteSave(t.game, "one").ok);
  const auto first = ReadBytes(SaveFile(t, "one"));
  ASSERT_EQ(first.size(), kSaveRecordSize);

  t.game.state.Gold = 1;
  ASSERT_TRUE(ReadSave(t.game, "one").Loaded());
  EXPECT_EQ(t.game.state.Gold, 4321);
  ASSERT_TRUE(WriteSave(t.game, "two").ok);
  EXPECT_EQ(ReadBytes(SaveFile(t, "two")), first);
}

TEST(SaveGames, AFileIsFoundWhateverItsLetterCase) {
  TestGame t;
  t.game.state.Gold = 777;
  ASSERT_TRUE(WriteSave(t.game, "quicksave").ok);
  t.game.state.Gold = 1;
  ASSERT_TRUE(ReadSave(t.game, kQuickSave).Loaded());
  EXPECT_EQ(t.game.state.Gold, 777);
  // Saving under the other spelling replaces that file rather than adding a second.
  ASSERT_TRUE(WriteSave(t.game, kQuickSave).ok);
  EXPECT_EQ(ListSaves(t.game.dir).size(), 1u);
}

TEST(SaveGames, BadFilesLeaveTheGameAsItWas) {
  TestGame t;
  const GameState before = t.game.state;
  test::WriteBytes(SaveFile(t, "short"), std::vector<std::uint8_t>(791, 0));
  test::WriteBytes(SaveFile(t, "huge"), std::vector<std::uint8_t>(100000, 7));
  struct Case {
    std::string name;
    LoadOutcome::Kind kind;
  };
  const Case cases[] = {
      {"short", LoadOutcome::Kind::Damaged},
      {"huge", LoadOutcome::Kind::Damaged},
      {"missing", LoadOutcome::Kind::Missing},
      {"../Options", LoadOutcome::Kind::BadName},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const LoadOutcome outcome = ReadSave(t.game, c.name);
    EXPECT_EQ(outcome.kind, c.kind);
    EXPECT_FALSE(outcome.message.empty());
    EXPECT_EQ(t.game.state, before);
  }
}

TEST(SaveGames, AFailedWriteKeepsThePreviousSave) {
  TestGame t;
  ASSERT_TRUE(WriteSave(t.game, "kept").ok);
  const auto before = ReadBytes(SaveFile(t, "kept"));
  // A folder at every name the new file could take makes the write fail, even
  // for the superuser.
  t.game.dir.SetTemporaryNameSource([] { return std::uint64_t{7}; });
  fs::create_directory(t.dir.Path() / "Save Game" / ".liege-tmp-0000000000000007-kept.s7_.part");
  t.game.state.Gold = 99999;
  const SaveOutcome outcome = WriteSave(t.game, "kept");
  EXPECT_FALSE(outcome.ok);
  EXPECT_FALSE(outcome.message.empty());
  EXPECT_EQ(ReadBytes(SaveFile(t, "kept")), before);
}

TEST(SaveScreen, ProtectedNamesCannotBeSavedRenamedOrDeleted) {
  TestGame t;
  for (auto name : {kQuickSave, kFirstSave, kAutoSave, kSaveAndExit}) ASSERT_TRUE(WriteSave(t.game, name).ok);

  EXPECT_EQ(SaveScreenOk(t.game, "QuickSave").answer, SaveScreenAnswer::Protected);
  EXPECT_EQ(SaveScreenOk(t.game, " FirstSave ").answer, SaveScreenAnswer::Protected);
  EXPECT_EQ(SaveScreenOk(t.game, "AutoSave").answer, SaveScreenAnswer::Saved);
  EXPECT_EQ(SaveScreenOk(t.game, "Save and Exit").answer, SaveScreenAnswer::Saved);
  EXPECT_EQ(SaveScreenOk(t.game, "").answer, SaveScreenAnswer::Nothing);
  EXPECT_EQ(SaveScreenOk(t.game, "../x").answer, SaveScreenAnswer::BadName);
  EXPECT_FALSE(fs::exists(t.dir.Path() / "x.s7_"));

  EXPECT_EQ(SaveScreenRename(t.game.dir, kQuickSave, "mine").answer, RenameAnswer::Protected);
  EXPECT_EQ(SaveScreenRename(t.game.dir, kFirstSave, "mine").answer, RenameAnswer::Protected);
  EXPECT_EQ(LoadScreenDelete(t.game.dir, kQuickSave), DeleteAnswer::Protected);
  EXPECT_EQ(LoadScreenDelete(t.game.dir, kFirstSave), DeleteAnswer::Protected);
  EXPECT_TRUE(fs::exists(SaveFile(t, "QuickSave")));
  EXPECT_TRUE(fs::exists(SaveFile(t, "FirstSave")));

  EXPECT_EQ(SaveScreenRename(t.game.dir, kAutoSave, "Evening").answer, RenameAnswer::Renamed);
  EXPECT_TRUE(fs::exists(SaveFile(t, "Evening")));
  EXPECT_EQ(LoadScreenDelete(t.game.dir, kSaveAndExit), DeleteAnswer::Deleted);
  EXPECT_FALSE(fs::exists(SaveFile(t, "Save and Exit")));
}

// Saves are found whatever their letter case, so another case of a reserved
// name is the reserved save itself and is refused the same way.
TEST(SaveScreen, ProtectedNamesAreRefusedInAnyLetterCase) {
  TestGame t;
  for (auto name : {kQuickSave, kFirstSave}) ASSERT_TRUE(WriteSave(t.game, name).ok);
  const auto quickBefore = ReadBytes(SaveFile(t, "QuickSave"));
  t.game.state.Gold = 1;  // a save under these names would change the file
  for (const char* typed : {"quicksave", "QUICKSAVE", "firstsave", "FIRSTSAVE", "fIrStSaVe"}) {
    SCOPED_TRACE(typed);
    EXPECT_EQ(SaveScreenOk(t.game, typed).answer, SaveScreenAnswer::Protected);
    EXPECT_EQ(SaveScreenRename(t.game.dir, typed, "mine").answer, RenameAnswer::Protected);
    EXPECT_EQ(LoadScreenDelete(t.game.dir, typed), DeleteAnswer::Protected);
  }
  EXPECT_EQ(SaveScreenOk(t.game, " quicksave ").answer, SaveScreenAnswer::Protected);
  EXPECT_EQ(ReadBytes(SaveFile(t, "QuickSave")), quickBefore);
  EXPECT_TRUE(fs::exists(SaveFile(t, "FirstSave")));
  EXPECT_FALSE(fs::exists(SaveFile(t, "mine")));
  EXPECT_EQ(SaveScreenOk(t.game, "QuickSaves").answer, SaveScreenAnswer::Saved);  // only the name itself
}

TEST(SaveScreen, RenameNeverReachesOutsideTheFolderOrOverAnotherSave) {
  TestGame t;
  ASSERT_TRUE(WriteSave(t.game, "a").ok);
  ASSERT_TRUE(WriteSave(t.game, "b").ok);
  EXPECT_EQ(SaveScreenRename(t.game.dir, "a", "../../a").answer, RenameAnswer::BadName);
  EXPECT_EQ(SaveScreenRename(t.game.dir, "a", "b").answer, RenameAnswer::Exists);
  EXPECT_EQ(SaveScreenRename(t.game.dir, "a", "a").answer, RenameAnswer::Nothing);
  EXPECT_EQ(SaveScreenRename(t.game.dir, "a", "A").answer, RenameAnswer::Renamed);  // a change of case only
  EXPECT_EQ(LoadScreenDelete(t.game.dir, "../Options"), DeleteAnswer::BadName);
  EXPECT_TRUE(fs::exists(t.dir.Path() / "Options.qz"));
  const auto saves = ListSaves(t.game.dir);
  ASSERT_EQ(saves.size(), 2u);
  EXPECT_EQ(saves[0].name, "A");
  EXPECT_EQ(SaveFileDate(t.game.dir, "A").size(), 16u);  // "YYYY-MM-DD HH:MM"
}

}  // namespace
}  // namespace liege
