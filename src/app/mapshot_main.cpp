// liege-mapshot: paints the county map of a layout file into a PNG picture, and
// optionally a sheet of every map and screen symbol, for looking at the art
// without starting the game.
//
//   liege-mapshot LAYOUT.json OUT.png [SPRITES.png [SCENE.png]]
//
// SCENE.png is the map with every picture of the layout standing on it, as the
// county looks at the start of a game.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "art/map_painter.hpp"
#include "art/sprites.hpp"
#include "core/map_layout.hpp"

namespace {

using liege::art::Image;

bool WritePng(const std::string& file, const Image& image) {
  if (image.width <= 0 || image.height <= 0) return false;
  // The pixels are R, G, B, A bytes in memory, as the writer wants them.
  return stbi_write_png(file.c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4) != 0;
}

// Every symbol at a size that suits it, in rows over a plain backdrop, each with
// a faint frame showing the size it was asked for.
Image SpriteSheet() {
  constexpr int kCell = 220, kColumns = 8;
  const auto& keys = liege::art::SpriteKeys();
  const int rows = static_cast<int>((keys.size() + kColumns - 1) / kColumns);
  liege::art::Canvas sheet(kCell * kColumns, kCell * rows, liege::art::Rgb(0x9FAE6A));
  for (std::size_t i = 0; i < keys.size(); ++i) {
    auto [w, h] = liege::art::SpriteSize(keys[i]);
    // A picture taller or wider than its cell (a screen's panel) is shown smaller.
    if (const int longest = std::max(w, h); longest > kCell - 8) {
      w = w * (kCell - 8) / longest;
      h = h * (kCell - 8) / longest;
    }
    const Image sprite = liege::art::PaintSprite(keys[i], w, h);
    const int column = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
    const int x0 = column * kCell + (kCell - w) / 2, y0 = row * kCell + (kCell - h) / 2;
    sheet.StrokePolyline({{static_cast<float>(x0) - 0.5f, static_cast<float>(y0) - 0.5f},
                          {static_cast<float>(x0 + w) + 0.5f, static_cast<float>(y0) - 0.5f},
                          {static_cast<float>(x0 + w) + 0.5f, static_cast<float>(y0 + h) + 0.5f},
                          {static_cast<float>(x0) - 0.5f, static_cast<float>(y0 + h) + 0.5f}},
                         1, liege::art::Rgb(0x6E7A48), true);
    for (int y = 0; y < sprite.height; ++y)
      for (int x = 0; x < sprite.width; ++x) {
        const auto c = liege::art::Unpack(sprite.At(x, y));
        sheet.Blend(x0 + x, y0 + y, c);
      }
  }
  return sheet.ToImage();
}

// The picture each place of the layout shows at the start of a game.
std::string StartingArt(const std::string& name) {
  static const std::vector<std::pair<std::string, std::string>> stems{
      {"WalkTo", "waypoint"},          {"FieldImg", "field.plain"},     {"VillageImg", "village"},
      {"WindmillImg", "windmill"},     {"WoodCutter", "cutter.wood"},   {"StoneCutter", "cutter.stone"},
      {"OreCutter", "cutter.ore"},     {"WarBuilding2", "seat.rival1.fort"}, {"WarBuilding3", "seat.none"},
      {"WarBuilding", "seat.none"},    {"DolmenImg", "site.dolmen"},    {"ADolmenImg", "site.adolmen"},
      {"CrossImg", "site.cross"},      {"ChapelImg", "site.chapel"},    {"GChapelImg", "site.gchapel"},
      {"HutImg", "site.hut"},          {"ObeliskImg", "site.obelisk"},  {"StatueImg", "site.statue"},
      {"TavernImg", "site.tavern"},    {"HBattlefield", "site.battlefield"}, {"RuinsImg", "site.ruins"},
      {"CaveImg", "site.cave"},        {"ChestImg", "chest"},           {"BattlefieldImg", "site.battlefield"},
      {"GarryImg", "tradepost"},       {"OutpostImg", "outpost"},       {"EnemyCamp", "camp.rival"},
      {"OutLawArmy", "camp.outlaw"},   {"RebelionArmy", "camp.rebels"}, {"AlliesArmy", "camp.allies"},
      {"SiegeImg", "siege"}};
  static const char* const kSeasons[] = {"field.crops.autumn", "field.cattle", "field.plain", "field.crops.autumn",
                                         "field.leased"};
  if (name.starts_with("FieldImg")) return kSeasons[std::stoi(name.substr(8)) % 5];
  for (const auto& [stem, art] : stems)
    if (name.starts_with(stem)) return art;
  return "unknown";
}

Image Scene(const Image& map, const liege::MapLayout& layout) {
  liege::art::Canvas scene(map.width, map.height);
  for (int y = 0; y < map.height; ++y)
    for (int x = 0; x < map.width; ++x) scene.Set(x, y, liege::art::Unpack(map.At(x, y)));
  // Back to front, so that a picture lower on the map stands before one above it.
  std::vector<std::pair<std::string, liege::ui::Rect>> places(layout.images.begin(), layout.images.end());
  std::stable_sort(places.begin(), places.end(), [](const auto& a, const auto& b) {
    return a.second.y + a.second.h < b.second.y + b.second.h;
  });
  for (const auto& [name, rect] : places) {
    const Image sprite = liege::art::PaintSprite(StartingArt(name), rect.w, rect.h);
    for (int y = 0; y < sprite.height; ++y)
      for (int x = 0; x < sprite.width; ++x) scene.Blend(rect.x + x, rect.y + y, liege::art::Unpack(sprite.At(x, y)));
  }
  return scene.ToImage();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 5) {
    std::cerr << "usage: liege-mapshot LAYOUT.json OUT.png [SPRITES.png [SCENE.png]]\n";
    return 2;
  }
  const std::string layoutFile = argv[1];
  std::ifstream in(layoutFile, std::ios::binary);
  if (!in) {
    std::cerr << layoutFile << ": cannot be opened\n";
    return 1;
  }
  std::vector<std::uint8_t> bytes;
  char c;
  while (bytes.size() <= liege::kMaxMapLayoutBytes && in.get(c)) bytes.push_back(static_cast<std::uint8_t>(c));
  liege::MapLayout layout;
  if (const std::string error = liege::LoadMapLayout(bytes, layoutFile, layout); !error.empty()) {
    std::cerr << error << '\n';
    return 1;
  }

  const auto start = std::chrono::steady_clock::now();
  const Image map = liege::art::PaintCountyMap(layout);
  const auto painted = std::chrono::steady_clock::now();
  std::cout << "painted the " << map.width << " x " << map.height << " map in "
            << std::chrono::duration_cast<std::chrono::milliseconds>(painted - start).count() << " ms\n";
  if (!WritePng(argv[2], map)) {
    std::cerr << argv[2] << ": the picture could not be written\n";
    return 1;
  }
  if (argc >= 4) {
    const auto sheetStart = std::chrono::steady_clock::now();
    const Image sheet = SpriteSheet();
    std::cout << "painted " << liege::art::SpriteKeys().size() << " symbols in "
              << std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - sheetStart).count()
              << " ms\n";
    if (!WritePng(argv[3], sheet)) {
      std::cerr << argv[3] << ": the picture could not be written\n";
      return 1;
    }
  }
  if (argc == 5 && !WritePng(argv[4], Scene(map, layout))) {
    std::cerr << argv[4] << ": the picture could not be written\n";
    return 1;
  }
  return 0;
}
