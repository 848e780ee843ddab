// Saved games on disk: "\Save Game\<name>.s7_", one 792-byte record per file.
//
// The game itself writes four names: "FirstSave" when a level starts,
// "AutoSave" before each turn, "QuickSave" (F6 and F7) and "Save and Exit".
// The save and load screens let the player write, load, rename and delete any
// other; "QuickSave" and "FirstSave" cannot be overwritten, renamed or deleted
// there. A name the player types never reaches outside the save folder, and is
// one that Windows can hold too, so that a save folder can be copied between
// systems and every save in it loaded and deleted there.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/world.hpp"

namespace liege {

inline constexpr std::string_view kSaveExtension = ".s7_";
inline constexpr std::string_view kSaveFolder = "\\Save Game\\";
inline constexpr std::string_view kQuickSave = "QuickSave";
inline constexpr std::string_view kAutoSave = "AutoSave";
inline constexpr std::string_view kFirstSave = "FirstSave";
inline constexpr std::string_view kSaveAndExit = "Save and Exit";
inline constexpr std::size_t kMaxSaveNameLength = 64;

enum class SaveNameProblem {
  None,
  Empty,
  TooLong,             // more than 64 characters
  NotUtf8,             // bytes that are not UTF-8, or a character in a longer form than it needs
  WideCharacter,       // a character beyond the 16-bit range, which the save screens cannot show
  PathSeparator,       // a / or a \ (they separate folders)
  ParentFolder,        // two dots in a row
  ControlCharacter,
  ForbiddenCharacter,  // < > : " | ? *
  TrailingDotOrSpace,
  DeviceName,          // CON, PRN, AUX, NUL, COM1..COM9, LPT1..LPT9, alone or before a dot
};

// Spaces at either end of a typed name are dropped.
std::string TrimSaveName(std::string_view typed);
// Checks a trimmed name: 1 to 64 characters of UTF-8 within the 16-bit range,
// none of them a control character or one of < > : " / \ | ? *, no two dots in
// a row, no dot or space at the end, and not a name Windows keeps for a device.
SaveNameProblem CheckSaveName(std::string_view name);
// "QuickSave" and "FirstSave" in any letter case: the save and load screens
// leave them alone.
bool IsProtectedSaveName(std::string_view name);

// The Windows-style file name of a save.
std::string SaveFileName(std::string_view name);

struct SaveOutcome {
  bool ok = false;
  std::string message;  // why not
};
// Packs the state and replaces the named save atomically.
SaveOutcome WriteSave(World& game, std::string_view name);

// Whether the named save is there as a file of one whole record: one that the
// load screen can offer (its level is not looked at).
bool HasSaveFile(const GameDir& dir, std::string_view name);

struct LoadOutcome {
  enum class Kind { Loaded, Missing, OtherLevel, Damaged, BadName };
  Kind kind = Kind::Missing;
  std::string message;
  Byte fileLevel = 0;
  bool Loaded() const { return kind == Kind::Loaded; }
};
// Reads the named save into the game. Anything but a whole save of this level
// leaves the game exactly as it was.
LoadOutcome ReadSave(World& game, std::string_view name);

struct SaveFileEntry {
  std::string name;  // without the extension
  std::filesystem::file_time_type modified;
};
// The saves of the save folder, by name.
std::vector<SaveFileEntry> ListSaves(const GameDir& dir);
// The file's date and time as the load screen shows it, "2026-12-13 14:05".
std::string SaveFileDate(const GameDir& dir, std::string_view name);

// The save screen's OK, with the name typed in its name box.
enum class SaveScreenAnswer { Saved, Protected, Nothing, BadName, Failed };
struct SaveScreenResult {
  SaveScreenAnswer answer = SaveScreenAnswer::Nothing;
  SaveNameProblem problem = SaveNameProblem::None;
  std::string message;
};
SaveScreenResult SaveScreenOk(World& game, std::string_view typed);

// The save screen's rename box: `selected` is the chosen save, `typed` the new name.
enum class RenameAnswer { Renamed, Protected, Nothing, BadName, Exists, Failed };
struct RenameResult {
  RenameAnswer answer = RenameAnswer::Nothing;
  SaveNameProblem problem = SaveNameProblem::None;
  std::string message;
};
RenameResult SaveScreenRename(const GameDir& dir, std::string_view selected, std::string_view typed);

// The load screen's delete button.
enum class DeleteAnswer { Deleted, Protected, Nothing, BadName, Failed };
DeleteAnswer LoadScreenDelete(const GameDir& dir, std::string_view selected);

}  // namespace liege
