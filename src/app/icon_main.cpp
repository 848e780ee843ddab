// liege-icon: paints the game's icon for the desktop at the given sizes.
//
//   liege-icon FOLDER SIZE...
//
// writes FOLDER/SIZExSIZE/apps/liege.png for each size, the layout of the
// desktop's icon theme folders.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "art/icon.hpp"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: liege-icon FOLDER SIZE...\n");
    return 2;
  }
  for (int i = 2; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size < 16 || size > 1024) {
      std::fprintf(stderr, "liege-icon: %s is not a size from 16 to 1024\n", argv[i]);
      return 2;
    }
    const std::string side = std::to_string(size);
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / (side + "x" + side) / "apps";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const liege::art::Image icon = liege::art::PaintIcon(size);
    const std::string file = (folder / "liege.png").string();
    if (ec || stbi_write_png(file.c_str(), icon.width, icon.height, 4, icon.pixels.data(), icon.width * 4) == 0) {
      std::fprintf(stderr, "liege-icon: %s cannot be written\n", file.c_str());
      return 1;
    }
  }
  return 0;
}
