/*
 * Tests the save-game functions through a TestGame, which pairs a temporary folder holding a "Save
 * Game" subfolder with a game and its state. Each test writes saves with WriteSave and then checks
 * ReadSave, ListSaves and the screen actions SaveScreenOk, SaveScreenRename and LoadScreenDelete
 * against the files left on disk. Name rules are checked by trimming with TrimSaveName and then
 * calling CheckSaveName. The screen actions are handed the untrimmed text, so they must trim for
 * themselves. Each test builds its own TestGame, so no state passes between tests.
 */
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

// Builds the path a save should occupy: the name is used exactly as given, plus ".s7_". A test
// that checks this path therefore also checks the letter case the file was written with.
fs::path SaveFile(const TestGame& t, const std::string& name) {
  return t.dir.Path() / "Save Game" / (name + ".s7_");
}

// The save screen's OK, its rename box and the load screen's delete button all
// hold to one rule, so that no name can be written that cannot be loaded and
// deleted again, here or on Windows.
TEST(SaveNames, WhatAPlayerMayCallASave) {
  using P = SaveNameProblem;
  // Pairs the text a player typed with the problem expected once that text is trimmed.
  struct Case {
    std::string typed;
    SaveNameProblem problem;
  };
  // The two multibyte edge cases show the length limit counts characters, not bytes. 64 three-byte
  // characters (192 bytes) pass, while 65 two-byte characters (130 bytes) are TooLong. Names that
  // only contain a device name ("CONSOLE", "COM10", "my con") pass, while the bare device names
  // fail, with or without extensions.
  const Case cases[] = {
      {"Before the siege", P::None},
      {"  padded  ", P::None},
      {std::string(64, 'a'), P::None},
      {"AutoSave", P::None},
      {"K\xC3\xB6nig's feast, 1241 (spring)", P::None},
      {[] { std::string s; for (int k = 0; k < 64; ++k) s += "\xE2\x82\xAC"; return s; }(), P::None},  // 64 euro signs
      {"CONSOLE", P::None},
      {"Nullity", P::None},
      {"COM10", P::None},
      {"my con", P::None},
      {".hidden", P::None},
      {"", P::Empty},
      {"   ", P::Empty},
      {std::string(65, 'a'), P::TooLong},
      {[] { std::string s; for (int k = 0; k < 65; ++k) s += "\xC3\xA9"; return s; }(), P::TooLong},
      {"bad\xFF", P::NotUtf8},
      {"caf\xC3", P::NotUtf8},                   // cut off inside a character
      {"\x80stray", P::NotUtf8},                 // a continuation byte with no lead
      {"a\xC3(b", P::NotUtf8},                   // a lead byte without its continuation
      {"\xC0\xAF", P::NotUtf8},                  // "/" in two bytes
      {"x\xE0\x80\xAEy", P::NotUtf8},             // "." in three bytes
      {"\xF0\x80\x80\xA0", P::NotUtf8},           // a space in four bytes
      {"\xED\xA0\x80", P::NotUtf8},              // half of a surrogate pair
      {"\xF4\x90\x80\x80", P::NotUtf8},           // beyond U+10FFFF
      {"\xF0\x9F\x90\x89 dragon", P::WideCharacter},
      {"../x", P::PathSeparator},
      {"a\\b", P::PathSeparator},
      {"..", P::ParentFolder},
      {"x..y", P::ParentFolder},
      {"tab\there", P::ControlCharacter},
      {std::string("new\nline"), P::ControlCharacter},
      {std::string("zero\0byte", 9), P::ControlCharacter},
      {"del\x7F", P::ControlCharacter},
      {"a<b", P::ForbiddenCharacter},
      {"a>b", P::ForbiddenCharacter},
      {"C:siege", P::ForbiddenCharacter},
      {"the \"best\"", P::ForbiddenCharacter},
      {"a|b", P::ForbiddenCharacter},
      {"why?", P::ForbiddenCharacter},
      {"star*", P::ForbiddenCharacter},
      {"The end.", P::TrailingDotOrSpace},
      {"The end. ", P::TrailingDotOrSpace},
      {"CON", P::DeviceName},
      {"prn", P::DeviceName},
      {"Aux", P::DeviceName},
      {"nul.txt", P::DeviceName},
      {"NUL.tar.gz", P::DeviceName},
      {"com1", P::DeviceName},
      {"COM9", P::DeviceName},
      {"lpt5", P::DeviceName},
      {"LPT1 .old", P::DeviceName},
  };
  // "Old" stays in the folder for the whole loop, and every accepted name is renamed back to it.
  // So after each case the folder should hold exactly this one save.
  TestGame t;
  ASSERT_TRUE(WriteSave(t.game, "Old").ok);
  for (const auto& c : cases) {
    // The typed bytes are printed because several cases differ only in invisible or malformed
    // bytes.
    SCOPED_TRACE(testing::PrintToString(c.typed));
    // Trimming comes first, so "  padded  " is checked as "padded" and "   " becomes Empty.
    const std::string name = TrimSaveName(c.typed);
    EXPECT_EQ(CheckSaveName(name), c.problem);
    if (c.problem == P::Empty) continue;  // nothing typed: the buttons do nothing
    // An accepted name must survive a full round trip: rename onto it, rename back, save, load and
    // delete. Renaming back and loading use the trimmed name, while saving and deleting get the
    // typed text.
    if (c.problem == P::None) {
      EXPECT_EQ(SaveScreenRename(t.game.dir, "Old", c.typed).answer, RenameAnswer::Renamed);
      EXPECT_TRUE(fs::is_regular_file(SaveFile(t, name)));
      EXPECT_EQ(SaveScreenRename(t.game.dir, name, "Old").answer, RenameAnswer::Renamed);
      const SaveScreenResult saved = SaveScreenOk(t.game, c.typed);
      EXPECT_EQ(saved.answer, SaveScreenAnswer::Saved) << saved.message;
      EXPECT_TRUE(ReadSave(t.game, name).Loaded());
      EXPECT_EQ(LoadScreenDelete(t.game.dir, c.typed), DeleteAnswer::Deleted);
    } else {
      // A refused name is refused by every entry point with the same problem. WriteSave and
      // ReadSave are given the trimmed name and refuse it too.
      const RenameResult renamed = SaveScreenRename(t.game.dir, "Old", c.typed);
      EXPECT_EQ(renamed.answer, RenameAnswer::BadName);
      EXPECT_EQ(renamed.problem, c.problem);
      const SaveScreenResult saved = SaveScreenOk(t.game, c.typed);
      EXPECT_EQ(saved.answer, SaveScreenAnswer::BadName);
      EXPECT_EQ(saved.problem, c.problem);
      EXPECT_FALSE(WriteSave(t.game, name).ok);
      EXPECT_EQ(ReadSave(t.game, name).kind, LoadOutcome::Kind::BadName);
      EXPECT_EQ(LoadScreenDelete(t.game.dir, c.typed), DeleteAnswer::BadName);
    }
    // Nothing else was written, and the old save is where it was.
    const std::vector<SaveFileEntry> saves = ListSaves(t.game.dir);
    // ASSERT rather than EXPECT, so saves[0] is never read from an empty list.
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].name, "Old");
  }
  // A name checked without trimming may not end with a space either.
  EXPECT_EQ(CheckSaveName("Evening "), P::TrailingDotOrSpace);
}

// Save, load, save again: the second file must equal the first byte for byte. Its size equals
// kSaveRecordSize, so the file holds just the record.
TEST(SaveGames, SaveLoadSaveGivesTheSameBytes) {
  TestGame t;
  t.game.state.Gold = 4321;
  t.game.state.Turn = 17;
  ASSERT_TRUE(WriteSave(t.game, "one").ok);
  const auto first = ReadBytes(SaveFile(t, "one"));
  ASSERT_EQ(first.size(), kSaveRecordSize);

  // Gold is changed so that a load that silently did nothing would fail the check below.
  t.game.state.Gold = 1;
  ASSERT_TRUE(ReadSave(t.game, "one").Loaded());
  EXPECT_EQ(t.game.state.Gold, 4321);
  ASSERT_TRUE(WriteSave(t.game, "two").ok);
  EXPECT_EQ(ReadBytes(SaveFile(t, "two")), first);
}

// The save is written in lower case and then read under kQuickSave's spelling, so loading must
// match names regardless of letter case.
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

// Every bad file or name must give a kind and a message while leaving the game state equal to the
// copy taken first.
TEST(SaveGames, BadFilesLeaveTheGameAsItWas) {
  TestGame t;
  const GameState before = t.game.state;
  // "short" is one byte smaller than a record and "huge" far larger, so both fail on size alone.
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

// WriteSave must fail cleanly and leave the earlier save's bytes as they were.
TEST(SaveGames, AFailedWriteKeepsThePreviousSave) {
  TestGame t;
  ASSERT_TRUE(WriteSave(t.game, "kept").ok);
  const auto before = ReadBytes(SaveFile(t, "kept"));
  // A folder at every name the new file could take makes the write fail, even
  // for the superuser.
  t.game.dir.SetTemporaryNameSource([] { return std::uint64_t{7}; });
  fs::create_directory(t.dir.Path() / "Save Game" / ".liege-tmp-0000000000000007-kept.s7_.part");
  // Gold is changed so that a write that did go through would show up as different bytes.
  t.game.state.Gold = 99999;
  const SaveOutcome outcome = WriteSave(t.game, "kept");
  EXPECT_FALSE(outcome.ok);
  EXPECT_FALSE(outcome.message.empty());
  EXPECT_EQ(ReadBytes(SaveFile(t, "kept")), before);
}

// QuickSave and FirstSave are protected from saving, renaming and deleting, even when typed with
// spaces around them. AutoSave and Save and Exit can be overwritten, renamed and deleted.
TEST(SaveScreen, ProtectedNamesCannotBeSavedRenamedOrDeleted) {
  TestGame t;
  for (auto name : {kQuickSave, kFirstSave, kAutoSave, kSaveAndExit}) ASSERT_TRUE(WriteSave(t.game, name).ok);

  EXPECT_EQ(SaveScreenOk(t.game, "QuickSave").answer, SaveScreenAnswer::Protected);
  EXPECT_EQ(SaveScreenOk(t.game, " FirstSave ").answer, SaveScreenAnswer::Protected);
  EXPECT_EQ(SaveScreenOk(t.game, "AutoSave").answer, SaveScreenAnswer::Saved);
  EXPECT_EQ(SaveScreenOk(t.game, "Save and Exit").answer, SaveScreenAnswer::Saved);
  EXPECT_EQ(SaveScreenOk(t.game, "").answer, SaveScreenAnswer::Nothing);
  EXPECT_EQ(SaveScreenOk(t.game, "../x").answer, SaveScreenAnswer::BadName);
  // This checks the test folder one level above "Save Game", where "../x" would have landed.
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
  // Each spelling is refused by all three actions, since a case-insensitive lookup finds the
  // reserved save itself.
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
  // A longer name that merely starts with a reserved one is an ordinary save.
  EXPECT_EQ(SaveScreenOk(t.game, "QuickSaves").answer, SaveScreenAnswer::Saved);  // only the name itself
}

// Rename refuses a path that leaves the folder, refuses a target held by another save, and treats
// an unchanged name as Nothing. A change of letter case alone still counts as a rename of the same
// save.
TEST(SaveScreen, RenameNeverReachesOutsideTheFolderOrOverAnotherSave) {
  TestGame t;
  ASSERT_TRUE(WriteSave(t.game, "a").ok);
  ASSERT_TRUE(WriteSave(t.game, "b").ok);
  EXPECT_EQ(SaveScreenRename(t.game.dir, "a", "../../a").answer, RenameAnswer::BadName);
  EXPECT_EQ(SaveScreenRename(t.game.dir, "a", "b").answer, RenameAnswer::Exists);
  EXPECT_EQ(SaveScreenRename(t.game.dir, "a", "a").answer, RenameAnswer::Nothing);
  EXPECT_EQ(SaveScreenRename(t.game.dir, "a", "A").answer, RenameAnswer::Renamed);  // a change of case only
  EXPECT_EQ(LoadScreenDelete(t.game.dir, "../Options"), DeleteAnswer::BadName);
  // Options.qz sits in the test folder outside "Save Game" and must still be there after the
  // refused delete.
  EXPECT_TRUE(fs::exists(t.dir.Path() / "Options.qz"));
  const auto saves = ListSaves(t.game.dir);
  ASSERT_EQ(saves.size(), 2u);
  // After the case-only rename, the listing reports the new spelling "A".
  EXPECT_EQ(saves[0].name, "A");
  EXPECT_EQ(SaveFileDate(t.game.dir, "A").size(), 16u);  // "YYYY-MM-DD HH:MM"
}

}  // namespace
}  // namespace liege
