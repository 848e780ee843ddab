/*
 * Maps each front-end role to its program file, its command-line name and its screen name in the
 * headless output, and works out which entries of text table 2 belong to a level or a chapter. The
 * remaining functions read and write the small hand-over files through `GameDir`. Where a fallback
 * exists, such as the new campaign's level or the standard options, a missing or damaged file
 * becomes a note in `warnings` instead of an error.
 */
#include "frontend/front_end_files.hpp"

#include <array>
#include <cstdint>

#include "core/handover_files.hpp"
#include "core/startup.hpp"

namespace liege::frontend {
namespace {

// One row per role, so a role, its file and both of its names are looked up in a single table.
struct Program {
  Role role;
  const char* file;
  const char* name;    // on the command line
  const char* screen;  // in the headless output
};
constexpr std::array<Program, 4> kPrograms{{
    {Role::Splash, kSplashProgram, "splash", "splash"},
    {Role::Menu, kMenuProgram, "menu", "menu"},
    {Role::Introduction, kIntroProgram, "intro", "introduction"},
    {Role::Closing, kClosingProgram, "outro", "closing"},
}};

// Searches the table by role. A role value that is not in the table gets the splash row.
const Program& Of(Role role) {
  for (const Program& p : kPrograms)
    if (p.role == role) return p;
  return kPrograms[0];
}

// The chapters' titles are 2:17..2:19, the closing words 2:68..2:70, and the
// introductions of levels 1..17 follow the titles from 2:20.
constexpr int kFirstChapterTitle = 17;
constexpr int kFirstClosingText = 68;
constexpr int kIntroductionsFrom = 19;

// The options and hand-over files are a few bytes.
constexpr std::size_t kSmallFileLimit = 4096;

}  // namespace

// The file name is compared without regard to letter case, so "MENUDATA.QZ" finds the same role as
// "menudata.qz".
std::optional<Role> RoleOfProgram(std::string_view fileName) {
  for (const Program& p : kPrograms)
    if (SameIgnoringCase(fileName, p.file)) return p.role;
  return std::nullopt;
}

// Unlike the file lookup, the command-line name must match exactly, case included.
std::optional<Role> RoleNamed(std::string_view name) {
  for (const Program& p : kPrograms)
    if (name == p.name) return p.role;
  return std::nullopt;
}

const char* ProgramOf(Role role) { return Of(role).file; }
const char* ScreenName(Role role) { return Of(role).screen; }

// Only the four front-end files are compared without regard to case; the level program's name must
// match `kLevelProgram` exactly.
bool IsGameProgram(std::string_view name) { return RoleOfProgram(name) || name == kLevelProgram; }

int ChapterOf(Long level) {
  if (level >= 1 && level <= 7) return 1;
  if (level >= 8 && level <= 13) return 2;
  if (level >= 14 && level <= 17) return 3;
  return 0;
}

// Chapter 2 gives 17 + 2 - 1 = 18, which is text 2:18.
int ChapterTitleText(int chapter) { return chapter >= 1 && chapter <= 3 ? kFirstChapterTitle + chapter - 1 : 0; }

// Level 1 gives 19 + 1 = 20, which is 2:20, and level 17 gives 2:36. The tutorial (18) and any
// other value give 0.
int IntroductionText(Long level) {
  return level >= 1 && level <= 17 ? kIntroductionsFrom + static_cast<int>(level) : 0;
}

// The closing follows the level written after the win. A level of 8 gives ChapterOf(7) = 1, and a
// level of 14 gives chapter 2. A level of 17 or above, the tutorial included, gives 3. A level of
// 1 or below is checked as level 1 and gives 1.
int ChapterWonBefore(Long level) {
  if (level >= 17) return 3;
  return ChapterOf(level > 1 ? level - 1 : 1);
}

int ClosingText(int chapter) { return chapter >= 1 && chapter <= 3 ? kFirstClosingText + chapter - 1 : 0; }

Long ReadLevel(const GameDir& dir, std::vector<std::string>& warnings) {
  // Only 1..18 is accepted; a value outside that range fails the same way as a missing file.
  const HandOverNumber read = ReadHandOverNumber(dir, kLevelInfoFile, kLowestLevel, kHighestLevel);
  if (read.ok) return read.value;
  warnings.push_back(read.error + "; level " + std::to_string(kNewCampaignLevel) + " is taken");
  return kNewCampaignLevel;
}

// The tables are loaded into a local copy, and `texts` is replaced only after all five have
// loaded. The first failure stops the loop and leaves `texts` as it was, although notes from
// tables already read may be in `warnings`.
std::string LoadTexts(const GameDir& dir, TextTables& texts, std::vector<std::string>& warnings) {
  TextTables loaded;
  std::vector<std::uint8_t> bytes;
  for (int table = 1; table <= 5; ++table) {
    const std::string file = std::string(kLocalizationFolder) + kTextFiles[static_cast<std::size_t>(table - 1)];
    std::string error = dir.ReadFile(file, bytes, kMaxTextFileBytes);
    if (error.empty()) error = loaded.Load(table, bytes, DisplayName(file), &warnings);
    if (!error.empty()) return "The game's texts cannot be read. " + error;
  }
  texts = std::move(loaded);
  return {};
}

// The order matters. The difficulty is checked before anything is written, the options and the
// load flag are written next, and any write error stops the remaining steps.
std::string StartNewGame(const GameDir& dir, int difficulty, std::vector<std::string>& warnings) {
  if (difficulty < 1 || difficulty > 3) return "the difficulty is 1, 2 or 3, not " + std::to_string(difficulty);
  if (std::string error = WriteHandOverNumber(dir, kOptionsFile, difficulty); !error.empty()) return error;
  // A load asked for earlier and never taken must not open the load screen of the new game.
  if (std::string error = WriteHandOverNumber(dir, kLoadGameFile, 0); !error.empty()) return error;
  const HandOverNumber level = ReadHandOverNumber(dir, kLevelInfoFile, kLowestLevel, kHighestLevel);
  // A level that is already valid in the file is kept, and nothing more is written.
  if (level.ok) return {};
  // The note is added only when the file exists but cannot be used; a missing file is replaced
  // without one.
  if (dir.Exists(kLevelInfoFile)) warnings.push_back(level.error + "; the new campaign starts at level " +
                                                     std::to_string(kNewCampaignLevel));
  return WriteHandOverNumber(dir, kLevelInfoFile, kNewCampaignLevel);
}

// The flag 1 tells the level to open its load screen. `StartNewGame` writes 0 to clear it.
std::string AskForLoadScreen(const GameDir& dir) { return WriteHandOverNumber(dir, kLoadGameFile, 1); }

InGameOptions ReadOptions(const GameDir& dir, std::vector<std::string>& warnings) {
  InGameOptions options;
  std::vector<std::uint8_t> bytes;
  std::string error = dir.ReadFile(kInGameOptionsFile, bytes, kSmallFileLimit);
  // A read error and a parse error lead to the same note.
  if (error.empty()) error = ReadInGameOptions(bytes, DisplayName(kInGameOptionsFile), options);
  if (!error.empty()) warnings.push_back(error + "; the game's standard options are shown");
  return options;
}

std::string WriteOptions(const GameDir& dir, const InGameOptions& options) {
  return dir.WriteFile(kInGameOptionsFile, PackInGameOptions(options));
}

}  // namespace liege::frontend
