/*
 * Decides where the player's game directory and the read-only installed folders are, and prepares
 * the player's directory when needed. The programs count as installed when the marker file exists
 * or their folder cannot be written. When not installed, the player's folder is the asked one or
 * the programs' folder, and nothing is installed. Otherwise the installed list is the marker's
 * data folder, when valid, followed by the programs' folder. The player's folder is then the asked
 * one, or else one under the user's data home, which is seeded. Recoverable problems become
 * warnings; only a missing player folder sets the error.
 */
#include "core/game_folders.hpp"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "core/game_dir.hpp"
#include "core/startup.hpp"

namespace liege {
namespace fs = std::filesystem;
namespace {

// The marker holds one short line: a folder name, nothing else.
constexpr std::size_t kMaxMarkerBytes = 4096;
// Default settings files are a few bytes; anything larger is not one of them.
constexpr std::size_t kMaxDefaultBytes = 4096;

// The player's own game directory of an installed game.
fs::path PlayerFolder(std::string& error) {
  // Relative names are not to be used, say the desktop's conventions: they are ignored.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / "liege";
  // Reached when XDG_DATA_HOME is unset, empty or relative: "data" is ignored and gives
  // $HOME/.local/share/liege.
  if (const char* home = std::getenv("HOME"); home && *home == '/')
    return fs::path(home) / ".local" / "share" / "liege";
  error = "there is no home folder to keep your games in (HOME is not set); start the game with --game-dir FOLDER";
  return {};
}

// The data folder the marker names, if it is one.
fs::path InstalledData(const fs::path& programDir, std::vector<std::string>& warnings) {
  std::vector<std::uint8_t> bytes;
  const GameDir programs(programDir);
  if (const std::string problem = programs.ReadFile(std::string("\\") + kInstalledMarker, bytes, kMaxMarkerBytes);
      !problem.empty()) {
    // A missing marker gives no warning; one that stands but cannot be read (a folder, a broken
    // link, over 4096 bytes) does.
    if (programs.Exists(std::string("\\") + kInstalledMarker)) warnings.push_back(problem);
    return {};
  }
  std::string line(bytes.begin(), bytes.end());
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' ')) line.pop_back();
  // The three-character string puts the NUL into the search set; any break left inside means more
  // than one line.
  if (line.empty() || line.find_first_of(std::string("\n\r\0", 3)) != std::string::npos) {
    warnings.push_back(std::string(kInstalledMarker) + ": not the name of a folder; the game's data is looked for beside its programs");
    return {};
  }
  // A relative name is taken from the programs' folder, not the working folder: "../share/liege"
  // under /usr/bin normalizes to /usr/share/liege.
  const fs::path named = fs::path(line).is_absolute() ? fs::path(line) : programDir / line;
  std::error_code ec;
  if (!fs::is_directory(named, ec)) {
    warnings.push_back(std::string(kInstalledMarker) + ": the game's data folder " + named.string() +
                       " is missing; the game's data is looked for beside its programs");
    return {};
  }
  return named.lexically_normal();
}

}  // namespace

GameFolders FindGameFolders(const fs::path& programDir, const fs::path& asked) {
  GameFolders folders;
  std::error_code ec;
  const bool marked = fs::exists(programDir / kInstalledMarker, ec);
  const bool installed = marked || ::access(programDir.c_str(), W_OK) != 0;
  if (!installed) {
    folders.player = asked.empty() ? programDir : asked;
    return folders;
  }
  // The data folder goes first, so Locate prefers it over the programs' folder.
  if (fs::path data = InstalledData(programDir, folders.warnings); !data.empty()) folders.installed.push_back(data);
  folders.installed.push_back(programDir);
  if (!asked.empty()) {
    folders.player = asked;
    return folders;
  }
  folders.player = PlayerFolder(folders.error);
  if (folders.player.empty()) return folders;
  const std::vector<std::string> problems = SeedPlayerFolder(folders.player, folders.installed);
  folders.warnings.insert(folders.warnings.end(), problems.begin(), problems.end());
  // Checked after seeding, whose failure to make the folder is only a warning.
  if (!fs::is_directory(folders.player, ec))
    folders.error = "your game directory " + folders.player.string() + " cannot be made";
  return folders;
}

std::vector<std::string> SeedPlayerFolder(const fs::path& player, const std::vector<fs::path>& installed) {
  std::vector<std::string> problems;
  std::error_code ec;
  fs::create_directories(player / "Save Game", ec);
  if (ec) {
    problems.push_back("your game directory " + player.string() + " cannot be made: " + ec.message());
    return problems;
  }
  const GameDir own(player);
  // Nothing is at the name in the player's folder, so this reads the installed copy.
  const GameDir shipped(player, installed);
  for (const auto& [name, defaults] : DefaultGameFiles()) {
    if (own.Exists(name)) continue;
    std::vector<std::uint8_t> bytes;
    // ReadFile leaves bytes untouched on failure, so any failure falls back to the built-in
    // defaults.
    if (!shipped.ReadFile(name, bytes, kMaxDefaultBytes).empty()) bytes = defaults;
    if (const std::string problem = own.WriteFile(name, bytes); !problem.empty()) problems.push_back(problem);
  }
  return problems;
}

}  // namespace liege
