// Renders every sound of the county into a game directory's "sounds" folder.
// The build runs it; files that already hold the same sound are left alone.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "audio/county_sounds.hpp"
#include "audio/wave_file.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: liege-soundgen SOUNDS_DIR\n");
    return 2;
  }
  const std::filesystem::path dir(argv[1]);
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    std::fprintf(stderr, "liege-soundgen: cannot make %s: %s\n", dir.c_str(), ec.message().c_str());
    return 1;
  }
  for (const liege::audio::CountySound& sound : liege::audio::CountySounds()) {
    const std::string path = (dir / sound.file).string();
    if (const std::string error = liege::audio::WriteWave(path, liege::audio::Render(sound)); !error.empty()) {
      std::fprintf(stderr, "liege-soundgen: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}
