// The level's objectives, and how the level ends: won and continued to the
// next part of the campaign, lost and played again from its first save, or
// left for the title menu.
#pragma once

#include <array>
#include <string>

#include "core/program_files.hpp"
#include "core/world.hpp"

namespace liege {

// The campaign's progress: the highest level the player may start.
inline constexpr const char* kCampaignFile = "\\camp.qz";

inline constexpr Byte kTutorialLevel = 18;
inline constexpr Byte kLastLevel = 17;

// How many objectives the level sets (1..5; 0 for a level that does not exist).
int ObjectiveCount(Byte level);

// Marks every objective of the current level that the county now fulfils, and
// the level won once all are. A mark is never taken back while the program
// runs, whatever happens to the county later.
void EvaluateObjectives(World& world);

// A text of the catalog, table and entry; entry 0 leaves the line as it is.
struct TextRef {
  int table = 0;
  int entry = 0;
};
// The six lines of the objectives screen for `level`.
std::array<TextRef, 6> ObjectiveLines(Byte level);
// The chapter's title and the level's introduction (entry 0 for the tutorial).
TextRef ChapterTitle(Byte level);
TextRef LevelIntroduction(Byte level);

// The level won: the campaign's progress and the next level are written for
// the other programs, the splash and the next program (the introduction, a
// chapter's closing, or the menu after the tutorial) are started, and the
// level ends. Returns the problems met, empty when all went well; the level
// ends either way.
std::string ContinueCampaign(World& world);

// Plays the level again from its first save, as a loaded game. Anything but a
// whole first save of this level leaves the county as it was.
enum class ReplayOutcome { Replayed, OtherLevel, Failed };
ReplayOutcome ReplayLevel(World& world);

// Leaves for the title menu: the splash and the menu are started, and the level ends.
std::string LeaveToMenu(World& world);

// Starts a program of the game that does not wait for the level. Returns the
// problem when it could not be started (it is also told on the hint line).
std::string StartGameProgram(World& world, const char* file);

}  // namespace liege
