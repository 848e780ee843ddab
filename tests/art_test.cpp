#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "art/canvas.hpp"
#include "art/map_painter.hpp"
#include "art/sprites.hpp"
#include "core/map_layout.hpp"
#include "core/waypoints.hpp"

namespace liege {
namespace {

using art::Image;

// The shipped county at half size: the same land and roads, a quarter of the
// pixels, so that painting it stays quick in sanitizer builds.
MapLayout HalfCounty() {
  std::ifstream in(std::filesystem::path(LIEGE_TEST_GAME_DIR) / "county.json", std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  MapLayout full;
  EXPECT_EQ(LoadMapLayout(bytes, "\\county.json", full), "");
  MapLayout half = full;
  half.width = full.width / 2;
  half.height = full.height / 2;
  for (auto& [name, r] : half.images) r = {r.x / 2, r.y / 2, std::max(r.w / 2, 1), std::max(r.h / 2, 1)};
  const auto shrink = [](MapPoint& p) { p.x /= 2, p.y /= 2; };
  auto& t = half.terrain;
  for (auto* lines : {&t.rivers, &t.tracks})
    for (auto& line : *lines) {
      for (auto& p : line.points) shrink(p);
      for (auto& w : line.widths) w /= 2;
    }
  for (auto* outlines : {&t.lakes, &t.coast})
    for (auto& outline : *outlines)
      for (auto& p : outline) shrink(p);
  for (auto& forest : t.forests) {
    for (auto& p : forest.outline) shrink(p);
    for (auto& c : forest.circles) c = {c.x / 2, c.y / 2, c.r / 2};
  }
  for (auto& hill : t.hills) shrink(hill.centre), hill.rx /= 2, hill.ry /= 2;
  return half;
}

const MapLayout& County() {
  static const MapLayout layout = HalfCounty();
  return layout;
}

const Image& CountyMap() {
  static const Image map = art::PaintCountyMap(County());
  return map;
}

// How much redder than green a pixel is: dirt and timber are, grass is not.
int Earthiness(std::uint32_t pixel) { return int{art::Red(pixel)} - int{art::Green(pixel)}; }

TEST(CountyMap, CoversTheLayoutAndComesOutTheSameEveryTime) {
  const Image& map = CountyMap();
  ASSERT_EQ(map.width, County().width);
  ASSERT_EQ(map.height, County().height);
  ASSERT_EQ(map.pixels.size(), static_cast<std::size_t>(map.width) * static_cast<std::size_t>(map.height));
  for (std::uint32_t pixel : map.pixels) ASSERT_EQ(art::Alpha(pixel), 255);
  EXPECT_EQ(art::PaintCountyMap(County()).pixels, map.pixels);
}

TEST(CountyMap, EveryRoadIsATrackOfEarth) {
  const Image& map = CountyMap();
  for (int from : Waypoints())
    for (int to : WaypointNeighbours(from)) {
      if (to < from) continue;
      const auto line = art::RoadCentreLine(County(), from, to);
      ASSERT_GE(line.size(), 2u);
      const art::Vec2 mid = line[line.size() / 2];
      const std::uint32_t pixel = map.At(static_cast<int>(mid.x), static_cast<int>(mid.y));
      EXPECT_GT(Earthiness(pixel), 10) << "road " << from << "-" << to;
    }
}

// Moving the hill battlefield's waypoint to a far corner takes its road away:
// where the road ran, the land is no longer earth-coloured.
TEST(CountyMap, ARoadGoesWhereItsWaypointsGo) {
  MapLayout moved = County();
  moved.images["WalkTo12"] = {8, moved.height - 40, 12, 12};
  const Image without = art::PaintCountyMap(moved);
  const auto line = art::RoadCentreLine(County(), 11, 12);
  long with = 0, bare = 0;
  int count = 0;
  for (std::size_t i = line.size() / 3; i < line.size() * 2 / 3; ++i) {
    const int x = static_cast<int>(line[i].x), y = static_cast<int>(line[i].y);
    with += Earthiness(CountyMap().At(x, y));
    bare += Earthiness(without.At(x, y));
    ++count;
  }
  ASSERT_GT(count, 0);
  EXPECT_GT(with / count, bare / count + 15);
  EXPECT_TRUE(art::RoadCentreLine(County(), 11, 47).empty());
}

TEST(CountyMap, AnEmptyLayoutPaintsNothing) {
  EXPECT_EQ(art::PaintCountyMap(MapLayout{}).pixels.size(), 0u);
}

TEST(Sprites, EveryPictureHasItsSizeAndAShapeOnAClearGround) {
  for (const auto& key : art::SpriteKeys()) {
    if (key.starts_with("fade")) continue;  // the see-through sheets have a test of their own
    const auto [w, h] = art::SpriteSize(key);
    for (const auto& size : {std::pair{w, h}, std::pair{37, 23}}) {
      const Image image = art::PaintSprite(key, size.first, size.second);
      ASSERT_EQ(image.width, size.first) << key;
      ASSERT_EQ(image.height, size.second) << key;
      ASSERT_EQ(image.pixels.size(), static_cast<std::size_t>(size.first * size.second)) << key;
      int solid = 0, clear = 0;
      for (std::uint32_t pixel : image.pixels) {
        solid += art::Alpha(pixel) > 200;
        clear += art::Alpha(pixel) == 0;
      }
      EXPECT_GT(solid, size.first * size.second / 20) << key;
      // The panel texture fills its tile; every map picture lets the land show around it.
      if (key != "parchment") {
        EXPECT_GT(clear, 0) << key;
      }
    }
  }
}

TEST(Sprites, EachNameHasAPictureOfItsOwn) {
  const auto& keys = art::SpriteKeys();
  std::vector<Image> images;
  for (const auto& key : keys) images.push_back(art::PaintSprite(key, 48, 48));
  for (std::size_t a = 0; a < keys.size(); ++a) {
    EXPECT_EQ(art::PaintSprite(keys[a], 48, 48).pixels, images[a].pixels) << keys[a];
    for (std::size_t b = a + 1; b < keys.size(); ++b) {
      // Names that share a picture (the message box's modes) show exactly the same one.
      if (art::SharedPicture(keys[a]) == art::SharedPicture(keys[b])) {
        EXPECT_EQ(images[a].pixels, images[b].pixels) << keys[a] << " " << keys[b];
      } else {
        EXPECT_NE(images[a].pixels, images[b].pixels) << keys[a] << " " << keys[b];
      }
    }
  }
}

// The army screen's soldier types and the agents' screen's three agents.
constexpr const char* kPortraits[] = {"soldier.monk",     "soldier.archer",       "soldier.maceman",  "soldier.swordsman",
                                      "soldier.halberdier", "soldier.twohand",    "soldier.cavalry",  "soldier.heavycavalry",
                                      "soldier.champion", "soldier.templar",      "soldier.paladin",  "soldier.engineer",
                                      "soldier.longbowman", "soldier.warlord",    "sold15res",        "sold16res",
                                      "sold17res"};

TEST(Sprites, EveryNameTheScreensUseHasAPicture) {
  std::vector<std::string> wanted = {"fade", "bar", "arrow.up", "arrow.down", "slot.used", "slot.free", "icon.tick",
                                     "icon.arrow", "icon.crown", "icon.tax", "icon.garrison", "icon.season", "icon.birds",
                                     "icon.wolves", "icon.firearrows", "icon.pikes", "icon.stones", "icon.oil",
                                     "status.scout", "status.assassin", "status.army.ready", "status.army.resting",
                                     "science.crops1", "science.cattle1", "science.cattle2", "weather.autumn",
                                     "weather.winter", "weather.spring", "weather.summer", "button.Image1",
                                     "button.EndTurnBtn", "button.TaxBtn", "button.cancel", "button.castle",
                                     "button.ungarrison", "button.attack", "button.plunder"};
  for (int k = 0; k < 24; ++k) wanted.push_back("msg.mode" + std::to_string(k));
  for (int k = 0; k < 4; ++k) wanted.push_back("icon.turn" + std::to_string(k));
  for (const char* b : {"Messagess", "Menu", "Realm", "Preview", "People", "Science", "Diplo", "Build", "Blacksmith",
                        "Army", "Special", "Weather", "Next"})
    wanted.push_back(std::string("button.") + b + "Btn");
  for (const char* w : {"bow", "club", "sword", "helebard", "twohand", "mace", "pike", "cross", "chainmail", "plate",
                        "shield"})
    for (const char* tail : {"", ".anim"}) wanted.push_back(std::string("smith.") + w + tail);
  // The main screen's armies on the march: army, facing 1..8, frame 0..3; the
  // chosen army's mark.
  for (int army = 1; army <= 3; ++army)
    for (int facing = 1; facing <= 8; ++facing)
      for (int frame = 0; frame < 4; ++frame)
        wanted.push_back("army." + std::to_string(army) + "." + std::to_string(facing) + "." + std::to_string(frame));
  for (const char* mark : {"selector", "selector.0", "selector.1", "waypoint"}) wanted.emplace_back(mark);
  for (const char* key : kPortraits) wanted.emplace_back(key);
  for (const char* key : {"soldierlst", "icon.attack", "icon.defence", "icon.speed"}) wanted.emplace_back(key);
  const auto& keys = art::SpriteKeys();
  for (const auto& key : wanted) EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key;
  EXPECT_EQ(art::SharedPicture("smith.mace.anim"), "smith.mace");
  EXPECT_EQ(art::SharedPicture("msg.mode12"), art::SharedPicture("msg.mode9"));
  // The siege of the lord's castle is war news, not a plain scroll.
  EXPECT_EQ(art::SharedPicture("msg.mode23"), art::SharedPicture("msg.mode9"));
  EXPECT_NE(art::SharedPicture("msg.mode22"), art::SharedPicture("msg.mode0"));
}

// The rows and columns where a picture has something solid.
struct Extent {
  int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
};
Extent SolidExtent(const Image& image, int alpha = 128) {
  Extent e;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (art::Alpha(image.At(x, y)) >= alpha)
        e.left = std::min(e.left, x), e.right = std::max(e.right, x), e.top = std::min(e.top, y), e.bottom = std::max(e.bottom, y);
  return e;
}

// Wherever it faces and whatever step it takes, an army stands on the same
// ground line and stays whole inside its picture, so that it neither hops
// nor is cut off as it walks.
TEST(Sprites, AnArmyKeepsItsFeetOnTheGroundAndInItsPicture) {
  for (int army = 1; army <= 3; ++army)
    for (int facing = 1; facing <= 8; ++facing)
      for (int frame = 0; frame < 4; ++frame) {
        const std::string key = "army." + std::to_string(army) + "." + std::to_string(facing) + "." + std::to_string(frame);
        ASSERT_EQ(art::SpriteSize(key), (std::pair{48, 40})) << key;
        const Image image = art::PaintSprite(key, 48, 40);
        const Extent solid = SolidExtent(image), any = SolidExtent(image, 1);
        EXPECT_GE(solid.bottom, 34) << key;
        EXPECT_LE(solid.bottom, 38) << key;
        EXPECT_GE(any.left, 1) << key;
        EXPECT_LE(any.right, 46) << key;
        EXPECT_GE(any.top, 1) << key;
        // A band of men, not a lone figure: it spans most of the picture's width.
        EXPECT_GE(solid.right - solid.left, 24) << key;
      }
}

// The marker of the chosen army rings the men's feet and leaves them in sight.
TEST(Sprites, TheSelectorRingsTheArmyAndHidesNoneOfIt) {
  for (const char* key : {"selector.0", "selector.1"}) {
    const auto [w, h] = art::SpriteSize(key);
    const Image mark = art::PaintSprite(key, w, h);
    // Laid bottom to bottom over an army, where the men stand.
    const int raise = h - 40;
    double cover = 0;
    int count = 0;
    for (int y = raise + 10; y < raise + 32; ++y)
      for (int x = 12; x < 36; ++x, ++count) cover += art::Alpha(mark.At(x, y)) / 255.0;
    EXPECT_LT(cover / count, 0.12) << key;
    // Gold on both flanks at the feet.
    for (int x : {5, w - 6}) {
      bool gold = false;
      for (int y = h - 12; y < h; ++y) {
        const std::uint32_t pixel = mark.At(x, y);
        gold = gold || (art::Alpha(pixel) > 200 && art::Red(pixel) > 180 && art::Blue(pixel) < 140);
      }
      EXPECT_TRUE(gold) << key << " x " << x;
    }
  }
  EXPECT_EQ(art::SharedPicture("selector"), "selector.0");
}

// A portrait is a card filling its place: rounded corners let the panel show,
// the edges and the middle are solid, and it is never the unknown-name marker.
TEST(Sprites, APortraitIsACardWithTheSitterOnIt) {
  for (const char* key : kPortraits)
    for (const auto& [w, h] : {art::SpriteSize(key), std::pair{128, 128}}) {
      const Image card = art::PaintSprite(key, w, h);
      for (const auto& [x, y] : {std::pair{0, 0}, std::pair{w - 1, 0}, std::pair{0, h - 1}, std::pair{w - 1, h - 1}})
        EXPECT_EQ(art::Alpha(card.At(x, y)), 0) << key;
      for (const auto& [x, y] : {std::pair{w / 2, 1}, std::pair{1, h / 2}, std::pair{w - 2, h / 2}, std::pair{w / 2, h - 2},
                                 std::pair{w / 2, h / 2}})
        EXPECT_EQ(art::Alpha(card.At(x, y)), 255) << key << " " << x << "," << y;
      EXPECT_NE(card.pixels, art::PaintSprite("no.such.portrait", w, h).pixels) << key;
    }
  EXPECT_EQ(art::SpriteSize("soldier.monk"), (std::pair{160, 180}));
}

// The end-of-turn sheet is one even, dark, see-through colour, darker step by step.
TEST(Sprites, TheFadeDarkensEvenlyStepByStep) {
  int last = -1;
  for (int k = 0; k <= 6; ++k) {
    const Image sheet = art::PaintSprite("fade." + std::to_string(k), 40, 30);
    const std::uint32_t first = sheet.pixels.front();
    for (std::uint32_t pixel : sheet.pixels) ASSERT_EQ(pixel, first) << k;
    const int alpha = art::Alpha(first);
    EXPECT_GT(alpha, last);
    if (alpha > 0) {
      EXPECT_LT(art::Red(first) + art::Green(first) + art::Blue(first), 90);
    }
    last = alpha;
  }
  EXPECT_LT(art::Alpha(art::PaintSprite("fade.0", 8, 8).pixels[0]), 10);
  EXPECT_NEAR(last, 0.85 * 255, 4);
  EXPECT_EQ(art::PaintSprite("fade", 40, 30).pixels, art::PaintSprite("fade.6", 40, 30).pixels);
}

TEST(Sprites, TheParchmentTiles) {
  const Image tile = art::PaintSprite("parchment", 96, 64);
  // Across the seam the paper changes no more than between any two neighbours.
  const auto columnStep = [&](int a, int b) {
    double sum = 0;
    for (int y = 0; y < tile.height; ++y)
      sum += std::abs(int{art::Red(tile.At(a, y))} - int{art::Red(tile.At(b, y))});
    return sum / tile.height;
  };
  const auto rowStep = [&](int a, int b) {
    double sum = 0;
    for (int x = 0; x < tile.width; ++x)
      sum += std::abs(int{art::Red(tile.At(x, a))} - int{art::Red(tile.At(x, b))});
    return sum / tile.width;
  };
  EXPECT_LT(columnStep(tile.width - 1, 0), 3 * columnStep(0, 1) + 2);
  EXPECT_LT(rowStep(tile.height - 1, 0), 3 * rowStep(0, 1) + 2);
}

TEST(Sprites, UnknownNamesAndOddSizesDoNoHarm) {
  const Image unknown = art::PaintSprite("no.such.picture", 40, 30);
  EXPECT_EQ(unknown.width, 40);
  EXPECT_EQ(unknown.height, 30);
  EXPECT_NE(unknown.pixels, std::vector<std::uint32_t>(40 * 30, 0u));
  for (const auto& size : {std::pair{0, 10}, std::pair{10, -1}, std::pair{5000, 10}, std::pair{1, 1}}) {
    const Image image = art::PaintSprite("seat.castle", size.first, size.second);
    EXPECT_EQ(image.pixels.size(), static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
  }
  EXPECT_EQ(art::PaintSprite("seat.castle", 1, 1).width, 1);
  EXPECT_EQ(art::PaintSprite("seat.castle", 0, 10).width, 0);
}

// Anti-aliased shapes cover as much of the canvas as their area.
TEST(Canvas, ShapesCoverTheirArea) {
  const auto covered = [](const art::Canvas& canvas) {
    const Image image = canvas.ToImage();
    double sum = 0;
    for (std::uint32_t pixel : image.pixels) sum += art::Alpha(pixel) / 255.0;
    return sum;
  };
  art::Canvas circle(40, 40);
  circle.FillCircle({20.3f, 19.6f}, 10, art::Rgb(0xFF0000));
  EXPECT_NEAR(covered(circle), 3.14159 * 100, 3.0);
  art::Canvas square(20, 20);
  square.FillPolygon({{2.5f, 2.5f}, {12.5f, 2.5f}, {12.5f, 7.5f}, {2.5f, 7.5f}}, art::Rgb(0x00FF00));
  EXPECT_NEAR(covered(square), 50.0, 0.5);
  art::Canvas line(30, 30);
  line.StrokePolyline({{5, 5}, {25, 5}, {25, 25}}, 2, art::Rgb(0x0000FF, 0.5f));
  // A translucent polyline is painted once, even where its pieces meet.
  EXPECT_NEAR(line.ToImage().At(25, 5) >> 24, 128, 2);
}

}  // namespace
}  // namespace liege
