// Where the game's files live.
//
// Run from where it was built or unpacked, the game directory is the folder the
// programs lie in, holding everything: programs, texts, settings and saves.
//
// An installed game is shared by every user of the machine and its folders may
// not be written. Its programs' folder holds the file "liege-installed", which
// names the folder of the installed data (relative to the programs' folder, or
// absolute); a programs' folder that cannot be written counts as installed too.
// Each player then keeps their own game directory, $XDG_DATA_HOME/liege
// (~/.local/share/liege by default), made on the first start with the default
// settings and an empty "Save Game"; what the game ships (the texts, the
// county's layout, the sounds, the other programs) is read from the installed
// folders. --game-dir names the player's game directory outright.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace liege {

// The file beside an installed game's programs naming its data folder.
inline constexpr const char* kInstalledMarker = "liege-installed";

struct GameFolders {
  std::filesystem::path player;                  // the game directory: settings, saves, hand-over files
  std::vector<std::filesystem::path> installed;  // read-only, searched in order; empty when not installed
  std::vector<std::string> warnings;             // worth a line on the standard error, not worth stopping
  std::string error;                             // no game directory could be found or made
};

// The folders for programs lying in `programDir`, the player's own game
// directory being `asked` when not empty. For an installed game the player's
// directory is made and seeded when it does not exist yet (see SeedPlayerFolder).
GameFolders FindGameFolders(const std::filesystem::path& programDir, const std::filesystem::path& asked);

// Makes the player's game directory of an installed game ready: the folder,
// "Save Game", and each default settings file it lacks, copied from the
// installed folders (or the game's own defaults when they have none that
// reads). Files already there are the player's and are left alone. Returns
// what could not be done.
std::vector<std::string> SeedPlayerFolder(const std::filesystem::path& player,
                                          const std::vector<std::filesystem::path>& installed);

}  // namespace liege
