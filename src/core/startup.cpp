/*
 * Runs the level program's start-up in three stages, which StartLevel chains in this order: the
 * loading screen's checks and loads, then the new level with its first save, the load-screen
 * request and the campaign gate, then the in-game options. Each stage writes into the shared World
 * (its session, state and directory) and returns a StartupReport. A bad settings or hand-over file
 * only adds a warning and keeps the value already held. A wrong screen resolution, unreadable
 * texts or map, or a locked level sets `ended`, and no later stage runs after that.
 */
#include "core/startup.hpp"

#include "core/map_layout.hpp"
#include "core/new_level.hpp"
#include "core/save_games.hpp"
#include "core/settings.hpp"

namespace liege {
namespace {

// Settings and hand-over files are a few bytes; anything beyond this is not one.
constexpr std::size_t kSmallFileLimit = 4096;

// This is the level the program plays: it is stamped into the new state, and it is the least
// number "\levelinfo.qz" must hold for the level to open.
constexpr Byte kThisLevel = 7;

// Start-up ends before any text is loaded, so these two refusals are the only
// sentences the program keeps itself.
constexpr const char* kScreenRefusal =
    "Liege needs a screen of 96 or 120 dots per inch. Start it with --large-screens for 120.";
constexpr const char* kLevelLocked = "Your campaign has not yet opened this county. Play the earlier levels first.";

StartupReport Ended(std::string message) {
  StartupReport report;
  report.ended = true;
  report.endMessage = std::move(message);
  return report;
}

// Warnings keep their order across stages. An ended stage passes on its flag and message, and a
// stage that did not end never clears an earlier end.
void Append(StartupReport& into, const StartupReport& from) {
  into.warnings.insert(into.warnings.end(), from.warnings.begin(), from.warnings.end());
  if (from.ended) {
    into.ended = true;
    into.endMessage = from.endMessage;
  }
}

}  // namespace

StartupReport LoadingScreenLoad(World& game) {
  StartupReport report;
  Session& session = game.session;

  const int dpi = game.services.ScreenDotsPerInch();
  // Any resolution other than 96 or 120 ends start-up before sound, files or texts are touched.
  if (dpi == 96) session.ScaleForms = true;
  else if (dpi == 120) session.ScaleForms = false;
  else return Ended(kScreenRefusal);

  session.SoundsOn = game.services.SoundOutputs() > 0;

  // A save cut short when the program was killed leaves its unfinished file.
  if (const std::size_t removed = game.dir.RemoveUnfinishedFiles("\\") + game.dir.RemoveUnfinishedFiles(kSaveFolder))
    report.warnings.push_back(removed == 1 ? std::string("removed 1 unfinished file left by an interrupted save")
                                           : "removed " + std::to_string(removed) +
                                                 " unfinished files left by interrupted saves");

  std::vector<std::uint8_t> bytes;
  std::string error = game.dir.ReadFile(kStartupSettingsFile, bytes, kSmallFileLimit);
  // A refused file leaves session.Startup as it was, and the Session initialises that to
  // DefaultStartupSettings().
  if (error.empty()) error = ReadStartupSettings(bytes, DisplayName(kStartupSettingsFile), session.Startup);
  if (!error.empty()) report.warnings.push_back(error + "; the game uses its standard settings");

  // This is seeded with the current difficulty because ReadNumberFile writes only on success. A
  // missing file or a value outside 1..3 keeps the old value, so the Byte cast below never
  // truncates a number taken from the file.
  Long difficulty = session.Difficulty;
  error = game.dir.ReadFile(kOptionsFile, bytes, kSmallFileLimit);
  if (error.empty()) error = ReadNumberFile(bytes, DisplayName(kOptionsFile), 1, 3, difficulty);
  if (!error.empty()) report.warnings.push_back(error + "; the game is played on difficulty 2");
  session.Difficulty = static_cast<Byte>(difficulty);

  // This runs after the settings are read and before any sound is loaded, so the settings'
  // no-sound switch silences even a machine that has outputs.
  if (session.Startup.NoSound() && session.SoundsOn) session.SoundsOn = false;
  session.GraphicsDir = session.Startup.ColourDepth() == 16 ? "\\graphics\\high\\" : "\\graphics\\low\\";

  if (session.SoundsOn) {
    auto sound = [&game](const char* file) { return game.dir.Locate(std::string("\\sounds\\") + file).string(); };
    game.services.LoadSound(SoundChannel::Music, sound("music01.wav"));
    game.services.LoadSound(SoundChannel::Ambient, sound("fauna01.wav"));
    game.services.LoadSound(SoundChannel::Click1, sound("click01.wav"));
    game.services.LoadSound(SoundChannel::Click2, sound("click02.wav"));
  }

  // Table 5 first, as the loading bar fills, down to table 1.
  TextTables texts = session.Texts;
  for (int table = 5; table >= 1; --table) {
    const std::string file = std::string(kLocalizationFolder) + kTextFiles[static_cast<std::size_t>(table - 1)];
    error = game.dir.ReadFile(file, bytes, kMaxTextFileBytes);
    if (error.empty()) error = texts.Load(table, bytes, DisplayName(file), &report.warnings);
    if (!error.empty()) return Ended("The game's texts cannot be read. " + error);
  }
  // The texts are moved in only after all five tables have loaded into the copy, so a failure at
  // any table ends start-up with session.Texts untouched; session.Map below is treated the same
  // way.
  session.Texts = std::move(texts);

  MapLayout map;
  error = game.dir.ReadFile(kMapLayoutFile, bytes, kMaxMapLayoutBytes);
  if (error.empty()) error = LoadMapLayout(bytes, DisplayName(kMapLayoutFile), map);
  if (!error.empty()) return Ended("The county map cannot be read. " + error);
  session.Map = std::move(map);
  return report;
}

StartupReport NewLevelSetup(World& game, const std::function<void()>& showLoadScreen) {
  StartupReport report;
  game.state = NewLevelState(game.session.Difficulty, game.rng);
  game.state.Level = kThisLevel;
  // The balance tables come from the same difficulty as the new state, which LoadingScreenLoad has
  // just set. The first save is written next, before the load-screen request and the campaign gate
  // are read.
  SetDifficultyTables(game.session.Tables, game.session.Difficulty);

  // The level is restarted by loading "FirstSave": say what a restart would find.
  if (const SaveOutcome first = WriteSave(game, kFirstSave); !first.ok)
    report.warnings.push_back(
        first.message + (HasSaveFile(game.dir, kFirstSave)
                             ? "; an older \"FirstSave\" remains, so restarting the level goes back to the county "
                               "of an earlier start, not to this one"
                             : "; no \"FirstSave\" can be loaded, so restarting the level will not be possible"));

  std::vector<std::uint8_t> bytes;
  Long openLoadScreen = 0;
  std::string error = game.dir.ReadFile(kLoadGameFile, bytes, kSmallFileLimit);
  // Any nonzero number, negative ones included, asks for the load screen. A missing file gives no
  // warning, a file that exists but is refused does, and both count as no request.
  if (error.empty()) error = ReadNumberFile(bytes, DisplayName(kLoadGameFile), -32768, 32767, openLoadScreen);
  if (!error.empty() && game.dir.Exists(kLoadGameFile)) report.warnings.push_back(error);
  game.session.OpenLoadScreen = openLoadScreen != 0 ? 1 : 0;
  if (game.session.OpenLoadScreen != 0) {
    showLoadScreen();
    game.session.OpenLoadScreen = 0;
  }
  // The file is overwritten with 0 whatever it held, so the request is answered once, and a later
  // start reads none unless something writes the file again.
  if (error = game.dir.WriteFile(kLoadGameFile, NumberFileBytes(0)); !error.empty())
    report.warnings.push_back(error);

  Long unlocked = 0;
  error = game.dir.ReadFile(kLevelInfoFile, bytes, kSmallFileLimit);
  if (error.empty()) error = ReadNumberFile(bytes, DisplayName(kLevelInfoFile), 0, 255, unlocked);
  // Unlike the other hand-over files, a missing or refused "\levelinfo.qz" ends start-up. A number
  // below 7 ends it with only the locked message.
  if (!error.empty()) return Ended(std::string(kLevelLocked) + " (" + error + ")");
  if (unlocked < kThisLevel) return Ended(kLevelLocked);
  return report;
}

StartupReport ReadInGameOptionsFile(World& game) {
  StartupReport report;
  std::vector<std::uint8_t> bytes;
  std::string error = game.dir.ReadFile(kInGameOptionsFile, bytes, kSmallFileLimit);
  if (error.empty()) error = ReadInGameOptions(bytes, DisplayName(kInGameOptionsFile), game.session.Options);
  if (!error.empty()) report.warnings.push_back(error + "; the game uses its standard options");
  return report;
}

std::string WriteInGameOptionsFile(const World& game) {
  return game.dir.WriteFile(kInGameOptionsFile, PackInGameOptions(game.session.Options));
}

StartupReport StartLevel(World& game, const std::function<void()>& showLoadScreen) {
  StartupReport report = LoadingScreenLoad(game);
  if (report.ended) return report;
  Append(report, NewLevelSetup(game, showLoadScreen));
  if (report.ended) return report;
  Append(report, ReadInGameOptionsFile(game));
  return report;
}

// The level-info value 7 equals kThisLevel, so a fresh directory opens this level, and the 0 in
// "\LGame.qz" asks for no load screen.
std::vector<std::pair<const char*, std::vector<std::uint8_t>>> DefaultGameFiles() {
  return {
      {kOptionsFile, NumberFileBytes(2)},
      {kStartupSettingsFile, PackStartupSettings(DefaultStartupSettings())},
      {kInGameOptionsFile, PackInGameOptions(InGameOptions{})},
      {kLevelInfoFile, NumberFileBytes(7)},
      {kLoadGameFile, NumberFileBytes(0)},
  };
}

}  // namespace liege
