/*
 * Judges each level's objectives against the county and carries the level to its end. A static
 * table, built on first use, holds one to five predicates for each level index 1 to 18.
 * EvaluateObjectives runs them and latches the results into the session's progress, and
 * ObjectiveCount reads the same table. Separate lookups map a level to text references in the
 * catalog. ContinueCampaign and LeaveToMenu write hand-over files, start the next programs through
 * StartGameProgram, then flag the session to end, gathering their problems into one string with
 * Note.
 */
#include "levelflow/objectives.hpp"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "core/save_games.hpp"
#include "core/settings.hpp"
#include "core/startup.hpp"
#include "war/armies.hpp"

namespace liege {
namespace {

constexpr int kProgramMissingText = 138;  // 1:138, a program of the game could not be started
constexpr Long kSmallFile = 64;

using Objective = bool (*)(const World&);

const GameState& S(const World& w) { return w.state; }
// Counts soldiers of the given type in the army being raised, through the slot that the type maps
// to.
Long Raising(const World& w, int type) { return w.session.Raising.Soldiers.Count(SoldierTypeOf(type).slot); }
bool NoOutlaws(const World& w) {
  return !S(w).Outlaw1Present && !S(w).Outlaw2Present && !S(w).Outlaw3Present;
}
bool FirstTwoOutlawsGone(const World& w) { return !S(w).Outlaw1Present && !S(w).Outlaw2Present; }
bool AlliesReached(const World& w) { return !S(w).MissionTarget1Open && !S(w).MissionTarget2Open; }
bool Rival1Dead(const World& w) { return !S(w).Rival1.Alive; }
// The ruins are explored once their garrison is beaten and gone.
bool RuinsExplored(const World& w) {
  const ForeignArmyTable& t = S(w).OutlawArmies;
  // The check reads column 5 of every soldier row and of the warlord counts; all of them must be
  // zero.
  constexpr std::size_t kRuins = 5;
  return std::all_of(t.Soldiers.begin(), t.Soldiers.end(), [](const auto& kind) { return kind[kRuins] == 0; }) &&
         t.Warlords[kRuins] == 0;
}

// Each level's objectives, 0 to 4; a level sets as many as it lists.
using LevelTable = std::array<std::vector<Objective>, 19>;
const LevelTable& Objectives() {
  // Built once, on the first call, by an immediately invoked lambda. Index 0 stays empty, so level
  // 0 has no objectives, and an objective's position in its list is its slot in ObjectiveDone.
  static const LevelTable table = [] {
    LevelTable t;
    // Level 1's first objective needs the dolmen to be held by the player and the ruins to be
    // explored.
    t[1] = {[](const World& w) { return S(w).SiteOwner[kDolmen] == kOwnerPlayer && RuinsExplored(w); },
            [](const World& w) { return S(w).Wood >= 6000 && S(w).Stone >= 4000; }, NoOutlaws};
    t[2] = {AlliesReached, NoOutlaws, [](const World& w) { return S(w).Crops >= 6500 && S(w).Meat >= 1200; }};
    t[3] = {[](const World& w) { return !S(w).Outlaw1Present && S(w).Village2State < 100; }};
    t[4] = {[](const World& w) { return S(w).Rival1Known == kInformant && S(w).Rival2Known == kInformant; },
            [](const World& w) { return S(w).Crops >= 8500 && S(w).Meat >= 3000; },
            [](const World& w) {
              return S(w).Bows >= 500 && S(w).Clubs >= 300 && S(w).Swords >= 200 && S(w).ChainMails >= 200;
            },
            [](const World& w) { return S(w).ScienceLevel >= 4; }};
    t[5] = {[](const World& w) {
              return Raising(w, kArcher) >= 200 && Raising(w, kSwordsman) >= 300 && Raising(w, kHalberdier) >= 420 &&
                     Raising(w, kCavalry) >= 250;
            },
            [](const World& w) { return S(w).Diplo >= 75; }};
    t[6] = {[](const World& w) { return S(w).HasFort; }, Rival1Dead};
    t[7] = {AlliesReached, Rival1Dead};
    t[8] = {[](const World& w) { return S(w).HasFort; },
            [](const World& w) { return S(w).Crops >= 5500 && S(w).Meat >= 3000; },
            [](const World& w) { return Raising(w, kTwoHanded) >= 300 && Raising(w, kCavalry) >= 600; },
            [](const World& w) { return S(w).ScienceLevel >= 6; }, [](const World& w) { return S(w).Moral >= 55.0f; }};
    // The second objective asks for an army of a thousand on the army screen.
    t[9] = {Rival1Dead, [](const World& w) { return w.session.Raising.Total >= 1000; },
            [](const World& w) { return S(w).ScienceLevel >= 10; }, [](const World& w) { return S(w).Moral >= 75.0f; }};
    t[10] = {[](const World& w) { return S(w).HasStronghold; },
             [](const World& w) {
               return Raising(w, kHeavyCavalry) >= 600 && Raising(w, kTemplar) >= 300 && Raising(w, kWarlord) >= 1;
             },
             [](const World& w) { return S(w).Leadership >= 65; }};
    t[11] = {Rival1Dead};
    t[12] = {[](const World& w) { return S(w).HasCastle; }, [](const World& w) { return S(w).Diplo >= 80; },
             FirstTwoOutlawsGone};
    t[13] = {[](const World& w) { return Rival1Dead(w) && NoOutlaws(w); }};
    t[14] = {[](const World& w) { return S(w).HasBailey || S(w).HasFort; },
             [](const World& w) { return S(w).Happiness >= 80 && S(w).Health >= 80; },
             [](const World& w) { return Raising(w, kArcher) >= 300 && Raising(w, kSwordsman) >= 100; }};
    t[15] = {[](const World& w) { return Raising(w, kTemplar) >= 200 && Raising(w, kChampion) >= 300; },
             [](const World& w) { return S(w).Moral >= 80.0f; }, NoOutlaws};
    t[16] = {[](const World& w) { return S(w).HasStronghold || S(w).HasCastle; },
             [](const World& w) { return S(w).Moral >= 90.0f; }, [](const World& w) { return S(w).Leadership >= 75; }};
    t[17] = {FirstTwoOutlawsGone};
    // The tutorial's single objective holds only while the step is exactly 30; a later step fails
    // it, though a mark already made stays.
    t[18] = {[](const World& w) { return S(w).TutorialStep == 30; }};
    return t;
  }();
  return table;
}

// Writes one number to a hand-over file; the problem, if any.
std::string WriteNumber(World& world, const char* file, Long value) {
  // NumberFileBytes turns the value into the file's bytes, and WriteFile's returned string is
  // passed on as the problem.
  return world.dir.WriteFile(file, NumberFileBytes(value));
}

void Note(std::string& problems, const std::string& problem) {
  // Empty problems are dropped and later ones are joined with a semicolon: "a" then "b" gives "a;
  // b".
  if (problem.empty()) return;
  if (!problems.empty()) problems += "; ";
  problems += problem;
}

}  // namespace

int ObjectiveCount(Byte level) {
  // Any level past the table's last index (18) counts zero objectives instead of reading out of
  // range.
  return level < Objectives().size() ? static_cast<int>(Objectives()[level].size()) : 0;
}

void EvaluateObjectives(World& world) {
  const Byte level = world.state.Level;
  LevelObjectives& progress = world.session.Progress;
  // Level 0, out-of-range levels and empty lists return here, so such a level can never be won.
  if (level >= Objectives().size() || Objectives()[level].empty()) return;
  const std::vector<Objective>& objectives = Objectives()[level];
  for (std::size_t k = 0; k < objectives.size(); ++k)
    if (objectives[k](world)) progress.ObjectiveDone[k] = 1;
  // Only the first N marks count, N being this level's objective count; for example, level 7 needs
  // ObjectiveDone[0] and [1] both at 1.
  if (std::all_of(progress.ObjectiveDone.begin(), progress.ObjectiveDone.begin() + static_cast<std::ptrdiff_t>(objectives.size()),
                  [](Byte done) { return done == 1; }))
    progress.LevelWon = true;
}

std::array<TextRef, 6> ObjectiveLines(Byte level) {
  std::array<TextRef, 6> lines{};
  if (level >= 1 && level <= 16) {
    // Levels 1 to 16 take six consecutive entries of table 5, starting at 30 + 6 × level: level 3
    // gives 48 to 53.
    for (int k = 0; k < 6; ++k) lines[static_cast<std::size_t>(k)] = {5, 30 + 6 * level + k};
  } else if (level == kLastLevel) {
    lines = {{{5, 132}, {5, 133}, {5, 134}, {5, 135}, {5, 136}, {5, 136}}};
  } else if (level == kTutorialLevel) {
    // The tutorial's last two lines keep entry 0, which leaves them as they are; any other level
    // gets six such empty references.
    lines = {{{5, 137}, {5, 136}, {5, 136}, {5, 136}, {}, {}}};
  }
  return lines;
}

TextRef ChapterTitle(Byte level) {
  // Levels 1–7 share the first title, 8–13 the second and 14–17 the third; anything else, the
  // tutorial included, gets entry 0.
  if (level >= 1 && level <= 7) return {2, 17};
  if (level >= 8 && level <= 13) return {2, 18};
  if (level >= 14 && level <= 17) return {2, 19};
  return {};
}

TextRef LevelIntroduction(Byte level) {
  // Each level has its own introduction: level 1 reads entry 20 of table 2, and level 17 reads
  // entry 36.
  if (level >= 1 && level <= kLastLevel) return {2, 19 + level};
  return {};
}

std::string StartGameProgram(World& world, const char* file) {
  // Every started program is given the game directory's root.
  std::vector<std::string> arguments{"--game-dir", world.dir.Root().string()};
  const std::string path = world.dir.Locate(file).string();
  if (world.services.Headless()) {
    // Without a window the next part of the game goes without one too, and
    // follows the level's end instead of running beside it.
    arguments.push_back("--headless");
    // Headless, an existing program is queued on the session to run after this one ends and counts
    // as started; a missing one falls through to the failure below.
    if (world.dir.Exists(file)) {
      world.session.ProgramsAtExit.push_back({path, arguments});
      return {};
    }
  } else if (world.services.StartProgram(path, arguments) != 0) {
    // With a window, any nonzero result from StartProgram is taken as started.
    return {};
  }
  // Reaching here means the program was not started; the problem goes to standard error and a
  // message box, and is also returned.
  const std::string problem = DisplayName(file) + " could not be started";
  std::fprintf(stderr, "liege: %s\n", problem.c_str());
  ShowMessageBox(world, 0, kProgramMissingText);
  return problem;
}

std::string ContinueCampaign(World& world) {
  const Byte level = world.state.Level;
  std::string problems;
  // The load-game hand-over file is reset to 0 first, whatever follows.
  Note(problems, WriteNumber(world, kLoadGameFile, 0));
  // A campaign file that is missing or cannot be read counts as no progress.
  Long progress = 0;
  std::vector<std::uint8_t> bytes;
  // kSmallFile bounds the read; a file that fails to read, or a value outside -32768..32767,
  // leaves progress at 0.
  if (world.dir.ReadFile(kCampaignFile, bytes, kSmallFile).empty())
    if (!ReadNumberFile(bytes, DisplayName(kCampaignFile), -32768, 32767, progress).empty()) progress = 0;
  // The last level writes 17 to both files even when the campaign already shows it.
  if (level == kLastLevel) {
    Note(problems, WriteNumber(world, kCampaignFile, kLastLevel));
    Note(problems, WriteNumber(world, kLevelInfoFile, kLastLevel));
  } else if (level != kTutorialLevel && progress < level + 1) {
    // Replaying an earlier level changes neither file.
    Note(problems, WriteNumber(world, kCampaignFile, level + 1));
    // For example, winning level 5 with progress 4 writes 6 to both files, while progress of 6 or
    // more writes nothing; the tutorial writes neither.
    Note(problems, WriteNumber(world, kLevelInfoFile, level + 1));
  }
  // The splash is started before the next program, so headless it is also queued first and runs
  // first.
  Note(problems, StartGameProgram(world, kSplashProgram));
  // Levels 7, 13 and 17 end a chapter and lead to the closing; the tutorial returns to the menu;
  // any other level goes to the next introduction.
  const bool chapterEnds = level == 7 || level == 13 || level == kLastLevel;
  Note(problems, StartGameProgram(world, chapterEnds ? kClosingProgram
                                        : level == kTutorialLevel ? kMenuProgram
                                                                   : kIntroProgram));
  // The level ends even when a file could not be written or a program could not be started.
  world.session.EndProgram = true;
  return problems;
}

ReplayOutcome ReplayLevel(World& world) {
  // Only Loaded() counts as replayed; a save of another level is told apart from every other
  // failure.
  const LoadOutcome loaded = ReadSave(world, kFirstSave);
  if (loaded.Loaded()) return ReplayOutcome::Replayed;
  return loaded.kind == LoadOutcome::Kind::OtherLevel ? ReplayOutcome::OtherLevel : ReplayOutcome::Failed;
}

std::string LeaveToMenu(World& world) {
  std::string problems;
  // The same order as when continuing: the splash first, then the menu.
  Note(problems, StartGameProgram(world, kSplashProgram));
  Note(problems, StartGameProgram(world, kMenuProgram));
  world.session.EndProgram = true;
  return problems;
}

}  // namespace liege
