/*
 * Checks save names, turns them into files under the save folder, and carries out the save and
 * load screens' actions on those files. Each function here that reads, writes, renames, dates or
 * deletes a file by name runs CheckSaveName first, so a rejected name never becomes a path. The
 * screen actions also trim the typed text and turn away the protected names before that check.
 * Writing packs the state into one record, and reading hands the bytes to UnpackSaveRecord, whose
 * verdict picks the outcome.
 */
#include "core/save_games.hpp"

#include "ui/text_codes.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>

#include "core/save_record.hpp"

namespace liege {
namespace fs = std::filesystem;
namespace {

// A save file is exactly one record; anything much larger is not worth reading.
constexpr std::size_t kReadLimit = 4 * kSaveRecordSize;

bool EndsWithExtension(const std::string& file) {
  // The check uses <= so that a file called just ".s7_" is skipped, since it has no name before
  // the extension. Only the file's letters are lowered, because the extension is already lower
  // case; ".S7_" therefore matches.
  if (file.size() <= kSaveExtension.size()) return false;
  const std::string tail = file.substr(file.size() - kSaveExtension.size());
  return std::equal(tail.begin(), tail.end(), kSaveExtension.begin(), kSaveExtension.end(),
                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

std::string NameProblemText(SaveNameProblem problem) {
  switch (problem) {
    case SaveNameProblem::None: return {};
    case SaveNameProblem::Empty: return "the name is empty";
    case SaveNameProblem::TooLong: return "the name is longer than 64 characters";
    case SaveNameProblem::NotUtf8: return "the name is not UTF-8 text";
    case SaveNameProblem::WideCharacter: return "the name holds a character the save screens cannot show";
    case SaveNameProblem::PathSeparator: return "the name holds a / or \\";
    case SaveNameProblem::ParentFolder: return "the name holds ..";
    case SaveNameProblem::ControlCharacter: return "the name holds a control character";
    case SaveNameProblem::ForbiddenCharacter: return "the name holds one of < > : \" | ? *";
    case SaveNameProblem::TrailingDotOrSpace: return "the name ends with a dot or a space";
    case SaveNameProblem::DeviceName: return "the name is one Windows keeps for a device";
  }
  // This line is reached only for a value outside the enumeration, and it gives no text.
  return {};
}

// Windows gives these names to devices: a file cannot be called so, whatever
// the letter case and whatever extension follows ("nul.txt"); spaces before
// the extension do not help either.
bool IsDeviceName(std::string_view name) {
  // With no dot, find gives npos and the whole name is the stem. For example, "nul .txt" gives
  // "nul ", which is trimmed to "nul" and so counts as a device.
  std::string_view stem = name.substr(0, name.find('.'));
  while (!stem.empty() && stem.back() == ' ') stem.remove_suffix(1);
  for (const char* device : {"CON", "PRN", "AUX", "NUL"})
    if (SameIgnoringCase(stem, device)) return true;
  // Only one digit from 1 to 9 counts: "COM0" and "COM10" are allowed.
  if (stem.size() != 4 || stem[3] < '1' || stem[3] > '9') return false;
  return SameIgnoringCase(stem.substr(0, 3), "COM") || SameIgnoringCase(stem.substr(0, 3), "LPT");
}

}  // namespace

std::string TrimSaveName(std::string_view typed) {
  // Only spaces and tabs are dropped; a tab left inside the name is later rejected as a control
  // character.
  auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
  while (!typed.empty() && isSpace(typed.front())) typed.remove_prefix(1);
  while (!typed.empty() && isSpace(typed.back())) typed.remove_suffix(1);
  return std::string(typed);
}

SaveNameProblem CheckSaveName(std::string_view name) {
  // The checks run in a fixed order, and the first one that fails is reported: "a/b." gives
  // PathSeparator, not TrailingDotOrSpace.
  if (name.empty()) return SaveNameProblem::Empty;
  // Bytes that are not UTF-8 would be written, but the screens would show and
  // hand back other characters, so the save could be neither loaded nor deleted.
  const std::optional<std::u32string> characters = ui::DecodeUtf8(name);
  if (!characters) return SaveNameProblem::NotUtf8;
  // Length counts decoded characters, not bytes, so 64 two-byte letters (128 bytes) still pass.
  if (characters->size() > kMaxSaveNameLength) return SaveNameProblem::TooLong;
  for (char32_t c : *characters)
    if (c > 0xFFFF) return SaveNameProblem::WideCharacter;
  // The searches from here on work on raw bytes. This is exact, because in UTF-8 an ASCII byte
  // never appears inside a longer character.
  if (name.find_first_of("/\\") != std::string_view::npos) return SaveNameProblem::PathSeparator;
  if (name.find("..") != std::string_view::npos) return SaveNameProblem::ParentFolder;
  for (char c : name)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return SaveNameProblem::ControlCharacter;
  if (name.find_first_of("<>:\"|?*") != std::string_view::npos) return SaveNameProblem::ForbiddenCharacter;
  // The name is known to be non-empty here, so back() is defined.
  if (name.back() == '.' || name.back() == ' ') return SaveNameProblem::TrailingDotOrSpace;
  if (IsDeviceName(name)) return SaveNameProblem::DeviceName;
  return SaveNameProblem::None;
}

// Files are found whatever their letter case, so "quicksave" is the quick save.
bool IsProtectedSaveName(std::string_view name) {
  // The comparison ignores letter case but not spaces; the callers pass trimmed names.
  return SameIgnoringCase(name, kQuickSave) || SameIgnoringCase(name, kFirstSave);
}

std::string SaveFileName(std::string_view name) {
  // The name is joined without any check; every caller in this file runs CheckSaveName first.
  return std::string(kSaveFolder) + std::string(name) + std::string(kSaveExtension);
}

SaveOutcome WriteSave(World& game, std::string_view name) {
  if (const SaveNameProblem problem = CheckSaveName(name); problem != SaveNameProblem::None)
    return {false, "cannot save as \"" + std::string(name) + "\": " + NameProblemText(problem)};
  const SaveRecord record = PackSaveRecord(game.state);
  std::error_code ec;
  // The error code from creating the folder is not examined, so the result depends only on
  // WriteFile.
  fs::create_directories(game.dir.Resolve(kSaveFolder), ec);
  const std::string error = game.dir.WriteFile(SaveFileName(name), record);
  return {error.empty(), error};
}

bool HasSaveFile(const GameDir& dir, std::string_view name) {
  if (CheckSaveName(name) != SaveNameProblem::None) return false;
  std::vector<std::uint8_t> bytes;
  // Up to four records are read, but the file counts only if it holds exactly one.
  return dir.ReadFile(SaveFileName(name), bytes, kReadLimit).empty() && bytes.size() == kSaveRecordSize;
}

LoadOutcome ReadSave(World& game, std::string_view name) {
  LoadOutcome outcome;
  if (const SaveNameProblem problem = CheckSaveName(name); problem != SaveNameProblem::None) {
    outcome.kind = LoadOutcome::Kind::BadName;
    outcome.message = "cannot load \"" + std::string(name) + "\": " + NameProblemText(problem);
    return outcome;
  }
  const std::string file = SaveFileName(name);
  std::vector<std::uint8_t> bytes;
  if (std::string error = game.dir.ReadFile(file, bytes, kReadLimit); !error.empty()) {
    // A file that exists but could not be read is reported as damaged, not as missing.
    outcome.kind = game.dir.Exists(file) ? LoadOutcome::Kind::Damaged : LoadOutcome::Kind::Missing;
    outcome.message = std::move(error);
    return outcome;
  }
  const UnpackResult unpacked = UnpackSaveRecord(bytes, DisplayName(file), game.state, game.session);
  // The file's level is passed on for every kind of result, so an OtherLevel message can name it.
  outcome.fileLevel = unpacked.fileLevel;
  switch (unpacked.kind) {
    case UnpackResult::Kind::Loaded:
      outcome.kind = LoadOutcome::Kind::Loaded;
      // The season report belongs to the game that was left.
      game.session.Report = SeasonReport{};
      break;
    case UnpackResult::Kind::OtherLevel:
      outcome.kind = LoadOutcome::Kind::OtherLevel;
      outcome.message = DisplayName(file) + ": a saved game of level " + std::to_string(unpacked.fileLevel) + ", not of level " +
                        std::to_string(game.state.Level);
      break;
    case UnpackResult::Kind::Damaged:
      outcome.kind = LoadOutcome::Kind::Damaged;
      outcome.message = unpacked.message;
      break;
  }
  return outcome;
}

std::vector<SaveFileEntry> ListSaves(const GameDir& dir) {
  std::vector<SaveFileEntry> saves;
  std::error_code ec;
  const fs::path folder = dir.Resolve(kSaveFolder);
  // A missing save folder gives an empty list, not an error.
  if (!fs::is_directory(folder, ec)) return saves;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const std::string file = entry.path().filename().string();
    // Folders and files with other extensions are skipped. The extension is cut off by its length,
    // so the name keeps its own letter case.
    if (!entry.is_regular_file(ec) || !EndsWithExtension(file)) continue;
    saves.push_back({file.substr(0, file.size() - kSaveExtension.size()), entry.last_write_time(ec)});
  }
  // Names are compared byte by byte, so upper case sorts first: "Zeta" comes before "alpha".
  std::sort(saves.begin(), saves.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  return saves;
}

std::string SaveFileDate(const GameDir& dir, std::string_view name) {
  if (CheckSaveName(name) != SaveNameProblem::None) return {};
  std::error_code ec;
  const auto written = fs::last_write_time(dir.Resolve(SaveFileName(name)), ec);
  // Any error reading the time gives an empty date.
  if (ec) return {};
  const auto system = std::chrono::file_clock::to_sys(written);
  const std::time_t t = std::chrono::system_clock::to_time_t(system);
  std::tm local{};
  // The time is shown in the local time zone. The format needs 16 characters, well inside the
  // 32-byte buffer.
  localtime_r(&t, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return text;
}

SaveScreenResult SaveScreenOk(World& game, std::string_view typed) {
  SaveScreenResult result;
  const std::string name = TrimSaveName(typed);
  // An empty name leaves the answer at its default, Nothing.
  if (name.empty()) return result;  // nothing typed: nothing happens
  // Protection is checked before the name check, so "quicksave" is answered as Protected.
  if (IsProtectedSaveName(name)) {
    result.answer = SaveScreenAnswer::Protected;
    return result;
  }
  // The problem is kept so the screen can tell the player why the name was refused.
  result.problem = CheckSaveName(name);
  if (result.problem != SaveNameProblem::None) {
    result.answer = SaveScreenAnswer::BadName;
    return result;
  }
  const SaveOutcome saved = WriteSave(game, name);
  result.answer = saved.ok ? SaveScreenAnswer::Saved : SaveScreenAnswer::Failed;
  result.message = saved.message;
  return result;
}

RenameResult SaveScreenRename(const GameDir& dir, std::string_view selected, std::string_view typed) {
  RenameResult result;
  const std::string name = TrimSaveName(typed);
  // The comparison is exact, so a change of letter case alone still goes ahead.
  if (name.empty() || selected.empty() || name == selected) return result;
  if (IsProtectedSaveName(selected)) {
    result.answer = RenameAnswer::Protected;
    return result;
  }
  result.problem = CheckSaveName(name);
  // The new name is checked first, and the selected one only if the new name passes; the problem
  // reported is the first one found.
  if (result.problem == SaveNameProblem::None) result.problem = CheckSaveName(selected);
  if (result.problem != SaveNameProblem::None) {
    result.answer = RenameAnswer::BadName;
    return result;
  }
  const fs::path from = dir.Resolve(SaveFileName(selected));
  const fs::path to = dir.Resolve(SaveFileName(name));
  std::error_code ec;
  // A selected name with no regular file behind it fails before anything is moved.
  if (!fs::is_regular_file(from, ec)) {
    result.answer = RenameAnswer::Failed;
    result.message = DisplayName(SaveFileName(selected)) + ": the file is missing";
    return result;
  }
  // Renaming onto another save would destroy it; a change of letter case only is fine.
  if (fs::exists(to, ec) && !fs::equivalent(from, to, ec)) {
    result.answer = RenameAnswer::Exists;
    return result;
  }
  // The new path is the old file's folder plus the new name and the extension.
  fs::rename(from, from.parent_path() / (name + std::string(kSaveExtension)), ec);
  result.answer = ec ? RenameAnswer::Failed : RenameAnswer::Renamed;
  if (ec) result.message = ec.message();
  return result;
}

DeleteAnswer LoadScreenDelete(const GameDir& dir, std::string_view selected) {
  const std::string name = TrimSaveName(selected);
  if (name.empty()) return DeleteAnswer::Nothing;
  if (IsProtectedSaveName(name)) return DeleteAnswer::Protected;
  if (CheckSaveName(name) != SaveNameProblem::None) return DeleteAnswer::BadName;
  std::error_code ec;
  // remove returns false when nothing was there, so a missing file is reported as Failed.
  return fs::remove(dir.Resolve(SaveFileName(name)), ec) && !ec ? DeleteAnswer::Deleted : DeleteAnswer::Failed;
}

}  // namespace liege
