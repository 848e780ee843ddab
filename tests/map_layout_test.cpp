/*
 * Tests reading of the county map layout from county.json bytes. The shipped file must load
 * without error into a 2048 x 1536 map that holds every required picture, with no picture covering
 * a waypoint marker. Event sites must lie nearest their waypoints, and road directions must agree
 * with the facing codes of WalkDirection. Broken or oversized input must be refused with an error
 * that starts with the given path and names the faulty part, leaving the target layout untouched.
 * The waypoint network itself is checked for its gaps, symmetric roads and facing codes.
 */
#include "core/map_layout.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "core/waypoints.hpp"

namespace liege {
namespace {

std::vector<std::uint8_t> ShippedLayoutBytes() {
  // If the file cannot be opened this yields no bytes, which LoadMapLayout refuses as the
  // empty-file case shows.
  std::ifstream in(std::filesystem::path(LIEGE_TEST_GAME_DIR) / "county.json", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

MapLayout ShippedLayout() {
  MapLayout layout;
  // "\\county.json" is only the label that errors begin with. EXPECT rather than ASSERT lets the
  // callers' checks still run on whatever came back.
  const std::string error = LoadMapLayout(ShippedLayoutBytes(), "\\county.json", layout);
  EXPECT_EQ(error, "");
  return layout;
}

bool Overlap(const ui::Rect& a, const ui::Rect& b) {
  // The sides are half-open, so rects that only touch do not overlap. For example, a at x 0 with w
  // 10 and b at x 10 give 10 < 10, which is false.
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

MapPoint Centre(const ui::Rect& r) { return {r.x + r.w / 2.0, r.y + r.h / 2.0}; }

TEST(MapLayout, TheShippedCountyHasEveryPictureOnTheMap) {
  const MapLayout layout = ShippedLayout();
  EXPECT_EQ(layout.width, 2048);
  EXPECT_EQ(layout.height, 1536);
  EXPECT_EQ(layout.images.size(), RequiredMapImages().size());
  for (const auto& name : RequiredMapImages()) {
    const ui::Rect r = layout.Image(name);
    EXPECT_GT(r.w, 0) << name;
    EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= layout.width && r.y + r.h <= layout.height) << name;
  }
  EXPECT_FALSE(layout.terrain.rivers.empty());
  EXPECT_FALSE(layout.terrain.forests.empty());
  EXPECT_FALSE(layout.terrain.hills.empty());
}

TEST(MapLayout, NoPictureHidesAWaypoint) {
  const MapLayout layout = ShippedLayout();
  // Each waypoint marker is compared with every other picture, skipping the marker itself.
  for (int w : Waypoints()) {
    const ui::Rect marker = layout.Image(WaypointImageName(w));
    for (const auto& [name, rect] : layout.images)
      if (name != WaypointImageName(w)) {
        EXPECT_FALSE(Overlap(marker, rect)) << name << " covers waypoint " << w;
      }
  }
}

// The places where the county's events happen stand by their waypoints.
TEST(MapLayout, SitesStandByTheirWaypoints) {
  const MapLayout layout = ShippedLayout();
  const struct {
    const char* image;
    int waypoint;
  } cases[] = {{"WarBuilding", 1},       {"VillageImg1", 4},     {"RebelionArmyImg1", 4}, {"AlliesArmyImg1", 6},
               {"ChestImg1", 9},         {"HBattlefieldImg1", 12}, {"OutLawArmyImg1", 18}, {"OutpostImg1", 19},
               {"ChestImg2", 23},        {"GChapelImg1", 28},    {"AlliesArmyImg2", 35},  {"CrossImg1", 41},
               {"WindmillImg2", 55},     {"VillageImg2", 56},    {"WarBuilding2", 63},    {"SiegeImg2", 63}};
  for (const auto& c : cases) {
    const MapPoint at = Centre(layout.Image(c.image));
    int nearest = 0;
    double best = 1e9;
    for (int w : Waypoints()) {
      const MapPoint p = layout.WaypointCentre(w);
      const double d = std::hypot(p.x - at.x, p.y - at.y);
      // A strict < keeps the first waypoint in Waypoints() order when two are equally near.
      if (d < best) best = d, nearest = w;
    }
    EXPECT_EQ(nearest, c.waypoint) << c.image;
  }
}

// An army walking onto a waypoint faces the way the road actually runs there.
TEST(MapLayout, WaypointsLieWhereTheArmyFaces) {
  const MapLayout layout = ShippedLayout();
  // The table is indexed by facing code 0 to 8, and each row gives the direction the army looks.
  // Diagonal rows weight x by 2.
  const double steps[9][2] = {{0, 0}, {-2, 1}, {2, 1}, {0, 1}, {0, -1}, {-2, -1}, {2, -1}, {-1, 0}, {1, 0}};
  for (int from : Waypoints())
    for (int to : WaypointNeighbours(from)) {
      const int code = WalkDirection(from, to);
      // The cart track from 15 to 23 runs across the loop of the main roads; an
      // army on it faces as on the roads it joins.
      if (code == 0 || (from == 15 && to == 23)) continue;
      const MapPoint a = layout.WaypointCentre(from), b = layout.WaypointCentre(to);
      // A positive dot product means the road runs the way the army faces. For example, code 2 (2,
      // 1) on a step of (10, -1) gives 20 - 1 = 19.
      const double along = (b.x - a.x) * steps[code][0] + (b.y - a.y) * steps[code][1];
      EXPECT_GT(along, 0) << "from " << from << " to " << to << " facing " << code;
    }
}

TEST(MapLayout, BrokenLayoutsAreRefusedAndChangeNothing) {
  using Json = nlohmann::json;
  const std::vector<std::uint8_t> good = ShippedLayoutBytes();
  const std::string text(good.begin(), good.end());
  const Json shipped = Json::parse(text);
  // Each edited case copies the shipped document, changes one part and dumps it with indent 1.
  // Every error therefore comes from that single change.
  const auto edited = [&](const std::function<void(Json&)>& edit) {
    Json doc = shipped;
    edit(doc);
    return doc.dump(1);
  };
  const struct {
    const char* what;
    std::string json;
    const char* mentions;
  } cases[] = {
      {"garbage", "\x01\x02 not json at all", "byte offset 1"},
      {"empty file", "", "byte offset"},
      {"truncated", text.substr(0, text.size() / 2), "byte offset"},
      {"not an object", "[2048, 1536]", "object"},
      {"no size", edited([](Json& d) { d.erase("size"); }), "\"size\" is missing"},
      {"size as text", edited([](Json& d) { d["size"] = "big"; }), "size"},
      {"tiny map", edited([](Json& d) { d["size"] = {16, 16}; }), "size[0]"},
      {"images not an object", edited([](Json& d) { d["images"] = 5; }), "images"},
      {"missing picture", edited([](Json& d) { d["images"].erase("WalkTo12"); }), "\"WalkTo12\" is missing"},
      {"unknown picture", edited([](Json& d) { d["images"]["WalkTo47"] = {1, 2, 3, 4}; }), "images.WalkTo47"},
      {"rect off the map", edited([](Json& d) { d["images"]["GarryImg"] = {2000, 10, 98, 76}; }), "images.GarryImg"},
      {"rect of text", edited([](Json& d) { d["images"]["ChestImg1"][0] = "a"; }), "images.ChestImg1[0]"},
      {"rect of three", edited([](Json& d) { d["images"]["ChestImg2"] = {1, 2, 3}; }), "images.ChestImg2"},
      {"empty rect", edited([](Json& d) { d["images"]["ChestImg3"] = {10, 10, 0, 10}; }), "images.ChestImg3"},
      {"fractional rect", edited([](Json& d) { d["images"]["HutImg1"] = {10.5, 10, 5, 5}; }), "images.HutImg1[0]"},
      {"river without widths",
       edited([](Json& d) { d["terrain"]["rivers"][0]["points"] = Json::parse("[[1, 2], [3, 4]]"); }),
       "terrain.rivers[0].points[0]"},
      {"hill far away", edited([](Json& d) { d["terrain"]["hills"][0]["centre"] = {99999, 5}; }),
       "terrain.hills[0].centre[0]"},
      {"forest of nothing", edited([](Json& d) { d["terrain"]["forests"][0] = Json::object(); }),
       "terrain.forests[0]"},
      {"unknown terrain", edited([](Json& d) { d["terrain"]["volcanoes"] = Json::array(); }), "terrain.volcanoes"},
  };
  for (const auto& c : cases) {
    // kept is pre-filled with values unlike a fresh layout, so any partial write on a refused load
    // would show against `before`.
    MapLayout kept;
    kept.width = 7;
    kept.images["WalkTo1"] = {1, 2, 3, 4};
    const MapLayout before = kept;
    const std::string error = LoadMapLayout(Bytes(c.json), "\\county.json", kept);
    // rfind(..., 0) is 0 only when the error begins with the path label.
    EXPECT_EQ(error.rfind("\\county.json", 0), 0u) << c.what << ": " << error;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << c.what << ": " << error;
    EXPECT_EQ(kept, before) << c.what;
  }
}

TEST(MapLayout, AFileTooLargeIsRefusedUnread) {
  // Only the length matters here: one byte over kMaxMapLayoutBytes is refused as "bytes long", and
  // kept stays default.
  std::vector<std::uint8_t> huge(kMaxMapLayoutBytes + 1, ' ');
  MapLayout kept;
  EXPECT_NE(LoadMapLayout(huge, "\\county.json", kept).find("bytes long"), std::string::npos);
  EXPECT_EQ(kept, MapLayout{});
}

TEST(MapLayout, EveryRequiredNameIsDistinct) {
  const auto& names = RequiredMapImages();
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
  // There are 114 names; WalkTo63 is among them, while WalkTo45, one of the numbers 45 to 49 with
  // no waypoint, is not.
  EXPECT_EQ(names.size(), 114u);
  EXPECT_NE(std::find(names.begin(), names.end(), "WalkTo63"), names.end());
  EXPECT_EQ(std::find(names.begin(), names.end(), "WalkTo45"), names.end());
}

TEST(Waypoints, TheNetworkHas58WaypointsAndEveryRoadRunsBothWays) {
  EXPECT_EQ(Waypoints().size(), static_cast<std::size_t>(kWaypointCount));
  // Numbers 45 to 49 are not waypoints and have no neighbours.
  for (int missing = 45; missing <= 49; ++missing) {
    EXPECT_FALSE(IsWaypoint(missing));
    EXPECT_TRUE(WaypointNeighbours(missing).empty());
  }
  for (int w : Waypoints()) {
    EXPECT_FALSE(WaypointNeighbours(w).empty()) << w;
    // Every road must be listed from both ends.
    for (int n : WaypointNeighbours(w)) {
      const auto& back = WaypointNeighbours(n);
      EXPECT_NE(std::find(back.begin(), back.end(), w), back.end()) << w << " lists " << n << " but not back";
    }
  }
  EXPECT_EQ(WaypointNeighbours(20), (std::vector<int>{19, 21, 29, 42}));
  EXPECT_EQ(WaypointNeighbours(1), (std::vector<int>{2}));
  EXPECT_EQ(WaypointNeighbours(53), (std::vector<int>{52, 54, 56}));
}

TEST(Waypoints, TheArmyFacesByWhereItComesFrom) {
  const struct {
    int from, to, code;
  } cases[] = {
      {1, 2, 2},   {3, 2, 5},   {2, 1, 5},   {8, 7, 1},   {6, 7, 2},   {13, 7, 5},  {21, 20, 1},
      {29, 20, 6}, {19, 20, 2}, {42, 20, 5}, {20, 21, 6}, {53, 54, 7}, {55, 54, 8}, {59, 60, 8},
      {61, 62, 8}, {63, 62, 1}, {62, 63, 0}, {15, 23, 5}, {23, 15, 4}, {41, 40, 6}, {99, 1, 5},
  };
  for (const auto& c : cases) EXPECT_EQ(WalkDirection(c.from, c.to), c.code) << c.from << " -> " << c.to;
  EXPECT_EQ(WalkDirection(1, 47), 0);
}

}  // namespace
}  // namespace liege
