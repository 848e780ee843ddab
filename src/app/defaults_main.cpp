// Lays out the settings files of a fresh game directory. Files that are already
// there belong to the player and are left alone.
#include <cstdio>
#include <string>
#include <vector>

#include "core/game_dir.hpp"
#include "core/startup.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: liege-defaults GAME_DIR\n");
    return 2;
  }
  const liege::GameDir dir{std::string(argv[1])};
  for (const auto& [name, bytes] : liege::DefaultGameFiles()) {
    if (dir.Exists(name)) continue;
    if (const std::string error = dir.WriteFile(name, bytes); !error.empty()) {
      std::fprintf(stderr, "liege-defaults: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}
