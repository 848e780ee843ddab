// The front end of the game: the splash, the title menu, the introduction of a
// level and the closing sequence of a chapter. Each is a program of its own,
// laid out in the game directory under the name the level starts it by; one
// executable plays all four, told which by the name it was started under.
//
// They talk to the level only through the files of the game directory:
// "\Options.qz" (the difficulty of a new game), "\LGame.qz" (open the load
// screen), "\levelinfo.qz" (the level to play) and "\Advanced.qz" (the in-game
// options). This file holds what they read and write, without any screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_dir.hpp"
#include "core/numbers.hpp"
#include "core/program_files.hpp"
#include "core/settings.hpp"
#include "core/texts.hpp"

namespace liege::frontend {

enum class Role { Splash, Menu, Introduction, Closing };

// A new campaign starts at the county of this program's level.
inline constexpr Long kNewCampaignLevel = 7;
// The levels "\levelinfo.qz" may name: the campaign's 1..17 and the tutorial, 18.
inline constexpr Long kLowestLevel = 1;
inline constexpr Long kHighestLevel = 18;

// The role of a program laid out as `fileName` ("menudata.qz"), whatever its
// letter case; none for any other name.
std::optional<Role> RoleOfProgram(std::string_view fileName);
// The role named on the command line: "splash", "menu", "intro" or "outro".
std::optional<Role> RoleNamed(std::string_view name);
const char* ProgramOf(Role role);
// "splash", "menu", "introduction", "closing": the screen's name in the headless output.
const char* ScreenName(Role role);

// Whether `name` may be started from the game directory: one of the game's
// programs, named by its file alone.
bool IsGameProgram(std::string_view name);

// The chapter (1..3) a level belongs to: 1..7, 8..13, 14..17; the tutorial
// (18) belongs to none (0).
int ChapterOf(Long level);
// Text 2:N of the chapter's title and of a level's introduction; 0 for none.
int ChapterTitleText(int chapter);
int IntroductionText(Long level);
// The chapter whose closing sequence follows when "\levelinfo.qz" holds
// `level`: winning a chapter's last level writes the next level there, except
// the last of all, which writes itself.
int ChapterWonBefore(Long level);
// Text 2:N of a chapter's closing words.
int ClosingText(int chapter);

// The level the next program is to play, from "\levelinfo.qz". A missing or
// damaged file counts as the new campaign's level, with a note in `warnings`.
Long ReadLevel(const GameDir& dir, std::vector<std::string>& warnings);

// The five text tables of the game. Returns "" or what is wrong.
std::string LoadTexts(const GameDir& dir, TextTables& texts, std::vector<std::string>& warnings);

// A new game: the difficulty (1..3) for the level to read, no load screen, and
// the new campaign's level when "\levelinfo.qz" is missing or damaged.
// Returns "" or what could not be written; a note on a replaced file goes to `warnings`.
std::string StartNewGame(const GameDir& dir, int difficulty, std::vector<std::string>& warnings);

// Load game: the level opens its load screen as it starts.
std::string AskForLoadScreen(const GameDir& dir);

// The in-game options as "\Advanced.qz" holds them; the game's standard options
// with a note in `warnings` when it is missing or damaged.
InGameOptions ReadOptions(const GameDir& dir, std::vector<std::string>& warnings);
std::string WriteOptions(const GameDir& dir, const InGameOptions& options);

}  // namespace liege::frontend
