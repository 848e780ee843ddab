/*
 * Turns the bytes of the county map file into a MapLayout. LoadMapLayout checks the length, parses
 * the JSON and the top-level keys, reads "size" first, then builds a second Reader that knows the
 * map's bounds and uses it for the picture rectangles and the optional terrain lists. Every reader
 * step returns false on a fault. Reader keeps only the first message, and each caller hands that
 * message back through Fault(). Results are built in locals and moved into `out` only after
 * everything has passed, so a failed load leaves the caller's layout untouched. RequiredMapImages
 * is built once and serves both as the set of names allowed and as the set of names required.
 */
#include "core/map_layout.hpp"

#include <cmath>
#include <optional>
#include <set>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/waypoints.hpp"

namespace liege {
namespace {

using Json = nlohmann::json;

// The map may be no smaller than the screen and no larger than this.
constexpr int kMinMapSide = 256;
// Also bounds each part of a picture rectangle, so x + w stays far inside int range (at most 8192
// + 8192).
constexpr int kMaxMapSide = 8192;
// Bounds that keep a hand-edited file from asking for absurd drawing work.
constexpr std::size_t kMaxTerrainItems = 4096;
constexpr std::size_t kMaxPointsPerItem = 4096;
constexpr double kMaxLineWidth = 400.0;
constexpr double kMaxRadius = 2048.0;

// Walks the JSON document, remembering the key path for messages. The first
// fault found is kept; after it every check fails quietly.
class Reader {
 public:
  // The bounds are kept as doubles for Coordinate. A Reader made with 0 x 0 would refuse any x or
  // y above kTerrainOverhang.
  Reader(const std::string& fileName, int width, int height) : file_(fileName), width_(width), height_(height) {}

  bool Failed() const { return !fault_.empty(); }
  const std::string& Fault() const { return fault_; }

  // Returns false so callers can write `return in.Fail(...)`. Later calls leave the first message
  // in place.
  bool Fail(const std::string& path, const std::string& what) {
    if (fault_.empty()) fault_ = file_ + ", " + path + ": " + what;
    return false;
  }

  // A number that is finite and, for coordinates, within reach of the map.
  std::optional<double> Number(const Json& value, const std::string& path) {
    // is_number is false for JSON booleans and strings. Integers pass and are converted to double.
    if (!value.is_number()) {
      Fail(path, "expected a number, found " + std::string(value.type_name()));
      return std::nullopt;
    }
    const double number = value.get<double>();
    // This check catches NaN, which fails every comparison and so would pass the range test in
    // Coordinate.
    if (!std::isfinite(number)) {
      Fail(path, "the number is not finite");
      return std::nullopt;
    }
    return number;
  }

  bool Coordinate(const Json& value, const std::string& path, double limit, double& out) {
    const auto number = Number(value, path);
    if (!number) return false;
    // On a map 2048 wide, x may run from -256 to 2304 inclusive.
    if (*number < -kTerrainOverhang || *number > limit + kTerrainOverhang)
      return Fail(path, "the coordinate " + Show(*number) + " lies too far off the map");
    out = *number;
    return true;
  }

  bool Positive(const Json& value, const std::string& path, double max, double& out) {
    const auto number = Number(value, path);
    if (!number) return false;
    // Written as !(n > 0) so that NaN is refused as well. With max 3: 0.5 passes, 0 and 3.5 are
    // refused.
    if (!(*number > 0) || *number > max)
      return Fail(path, "expected a number above 0 and at most " + Show(max) + ", found " + Show(*number));
    out = *number;
    return true;
  }

  const Json* Array(const Json& value, const std::string& path, std::size_t minSize, std::size_t maxSize) {
    if (!value.is_array()) {
      Fail(path, "expected a list, found " + std::string(value.type_name()));
      return nullptr;
    }
    // Both bounds are inclusive.
    if (value.size() < minSize || value.size() > maxSize) {
      Fail(path, "expected a list of " + std::to_string(minSize) + " to " + std::to_string(maxSize) +
                     " entries, found " + std::to_string(value.size()));
      return nullptr;
    }
    return &value;
  }

  // [x, y] (or [x, y, extra] when `extra` is given).
  bool Point(const Json& value, const std::string& path, MapPoint& out, double* extra = nullptr,
             double extraMax = 0) {
    // A list must have exactly this length, so [x, y, w] in a polygon is refused, as is [x, y]
    // where a width or radius is required.
    const std::size_t size = extra ? 3 : 2;
    const Json* list = Array(value, path, size, size);
    if (!list) return false;
    // x is checked against the map width and y against the height, each with the overhang allowed.
    if (!Coordinate((*list)[0], path + "[0]", width_, out.x)) return false;
    if (!Coordinate((*list)[1], path + "[1]", height_, out.y)) return false;
    if (extra && !Positive((*list)[2], path + "[2]", extraMax, *extra)) return false;
    return true;
  }

  bool Polygon(const Json& value, const std::string& path, std::vector<MapPoint>& out) {
    const Json* list = Array(value, path, 3, kMaxPointsPerItem);
    if (!list) return false;
    // Filled in a local so that `out` keeps its old value if any point fails.
    std::vector<MapPoint> points(list->size());
    for (std::size_t i = 0; i < list->size(); ++i)
      if (!Point((*list)[i], path + "[" + std::to_string(i) + "]", points[i])) return false;
    out = std::move(points);
    return true;
  }

  bool Line(const Json& value, const std::string& path, MapLine& out) {
    // Member also refuses an entry that is not an object, before "points" is looked at.
    const Json* points = Member(value, path, "points");
    if (!points) return false;
    const std::string at = path + ".points";
    const Json* list = Array(*points, at, 2, kMaxPointsPerItem);
    if (!list) return false;
    MapLine line;
    // widths runs parallel to points. The third element of point i fills widths[i], at most
    // kMaxLineWidth.
    line.points.resize(list->size());
    line.widths.resize(list->size());
    for (std::size_t i = 0; i < list->size(); ++i)
      if (!Point((*list)[i], at + "[" + std::to_string(i) + "]", line.points[i], &line.widths[i], kMaxLineWidth))
        return false;
    out = std::move(line);
    return true;
  }

  // With required = false, a missing key returns nullptr and records no fault, but a non-object
  // still records one. Callers check Failed() to tell the two cases apart.
  const Json* Member(const Json& object, const std::string& path, const char* key, bool required = true) {
    if (!object.is_object()) {
      Fail(path, "expected an object, found " + std::string(object.type_name()));
      return nullptr;
    }
    const auto it = object.find(key);
    if (it == object.end()) {
      if (required) Fail(path, std::string("the key \"") + key + "\" is missing");
      return nullptr;
    }
    return &*it;
  }

  static std::string Show(double number) {
    // A whole number prints without decimals, so 2304.0 gives "2304" and 2.5 gives "2.500000". The
    // 1e15 bound keeps the cast inside long long.
    if (number == std::floor(number) && std::fabs(number) < 1e15) return std::to_string(static_cast<long long>(number));
    return std::to_string(number);
  }

 private:
  std::string file_;
  std::string fault_;
  double width_, height_;
};

// Each part must be a JSON integer, so 10.0 is refused. On a 2048-wide map, [2000, 0, 100, 50] is
// refused because 2000 + 100 > 2048.
bool ReadRect(Reader& in, const Json& value, const std::string& path, int mapWidth, int mapHeight, ui::Rect& out) {
  const Json* list = in.Array(value, path, 4, 4);
  if (!list) return false;
  int parts[4];
  for (int i = 0; i < 4; ++i) {
    const Json& part = (*list)[static_cast<std::size_t>(i)];
    if (!part.is_number_integer())
      return in.Fail(path + "[" + std::to_string(i) + "]",
                     "expected a whole number, found " + std::string(part.type_name()));
    const auto number = part.get<long long>();
    // Checked before the cast to int so that a huge value cannot wrap.
    if (number < -kMaxMapSide || number > kMaxMapSide)
      return in.Fail(path + "[" + std::to_string(i) + "]", "the number " + std::to_string(number) + " is out of range");
    parts[i] = static_cast<int>(number);
  }
  const ui::Rect rect{parts[0], parts[1], parts[2], parts[3]};
  if (rect.w <= 0 || rect.h <= 0) return in.Fail(path, "the width and height must be above 0");
  if (rect.x < 0 || rect.y < 0 || rect.x + rect.w > mapWidth || rect.y + rect.h > mapHeight)
    return in.Fail(path, "the rectangle [" + std::to_string(rect.x) + ", " + std::to_string(rect.y) + ", " +
                             std::to_string(rect.w) + ", " + std::to_string(rect.h) + "] does not lie on the " +
                             std::to_string(mapWidth) + " x " + std::to_string(mapHeight) + " map");
  out = rect;
  return true;
}

bool ReadForest(Reader& in, const Json& value, const std::string& path, MapForest& out) {
  MapForest forest;
  // Optional. The Failed() check below separates "no outline" from "the forest is not an object".
  const Json* outline = in.Member(value, path, "outline", false);
  if (in.Failed()) return false;
  if (outline && !in.Polygon(*outline, path + ".outline", forest.outline)) return false;
  if (const Json* circles = in.Member(value, path, "circles", false)) {
    const std::string at = path + ".circles";
    const Json* list = in.Array(*circles, at, 1, kMaxPointsPerItem);
    if (!list) return false;
    for (std::size_t i = 0; i < list->size(); ++i) {
      MapPoint centre;
      double r = 0;
      if (!in.Point((*list)[i], at + "[" + std::to_string(i) + "]", centre, &r, kMaxRadius)) return false;
      forest.circles.push_back({centre.x, centre.y, r});
    }
  }
  if (in.Failed()) return false;
  // At least one shape is needed. A "circles" list cannot be empty (minimum 1), and an outline
  // needs at least 3 points.
  if (forest.outline.empty() && forest.circles.empty())
    return in.Fail(path, "a forest needs an \"outline\" or \"circles\"");
  // Without "kind" the forest keeps the default, Mixed.
  if (const Json* kind = in.Member(value, path, "kind", false)) {
    const std::string at = path + ".kind";
    if (!kind->is_string()) return in.Fail(at, "expected \"broadleaf\", \"pine\" or \"mixed\"");
    const auto& name = kind->get_ref<const std::string&>();
    if (name == "broadleaf")
      forest.kind = ForestKind::Broadleaf;
    else if (name == "pine")
      forest.kind = ForestKind::Pine;
    else if (name == "mixed")
      forest.kind = ForestKind::Mixed;
    else
      return in.Fail(at, "unknown kind \"" + name + "\", expected \"broadleaf\", \"pine\" or \"mixed\"");
  }
  out = std::move(forest);
  return true;
}

// "centre" and "radius" are required. "height" must lie in (0, 3] and defaults to 1.0. "rocky"
// must be a real JSON boolean.
bool ReadHill(Reader& in, const Json& value, const std::string& path, MapHill& out) {
  MapHill hill;
  const Json* centre = in.Member(value, path, "centre");
  if (!centre || !in.Point(*centre, path + ".centre", hill.centre)) return false;
  const Json* radius = in.Member(value, path, "radius");
  if (!radius) return false;
  const Json* pair = in.Array(*radius, path + ".radius", 2, 2);
  if (!pair) return false;
  if (!in.Positive((*pair)[0], path + ".radius[0]", kMaxRadius, hill.rx)) return false;
  if (!in.Positive((*pair)[1], path + ".radius[1]", kMaxRadius, hill.ry)) return false;
  if (const Json* height = in.Member(value, path, "height", false)) {
    if (!in.Positive(*height, path + ".height", 3.0, hill.height)) return false;
  }
  if (const Json* rocky = in.Member(value, path, "rocky", false)) {
    if (!rocky->is_boolean()) return in.Fail(path + ".rocky", "expected true or false");
    hill.rocky = rocky->get<bool>();
  }
  if (in.Failed()) return false;
  out = hill;
  return true;
}

// Reads the list `key` of the terrain object with `readOne` for each entry.
template <typename T, typename ReadOne>
bool ReadList(Reader& in, const Json& terrain, const char* key, std::vector<T>& out, ReadOne readOne) {
  // The path "terrain" is only used in a message if the terrain value is not an object.
  // ReadTerrain has already refused that case.
  const Json* value = in.Member(terrain, "terrain", key, false);
  if (in.Failed()) return false;
  // A missing key leaves `out` as it was, which in ReadTerrain is an empty list.
  if (!value) return true;
  const std::string path = std::string("terrain.") + key;
  // An empty list is allowed, with a minimum of 0 entries.
  const Json* list = in.Array(*value, path, 0, kMaxTerrainItems);
  if (!list) return false;
  // Items are default-built, then filled in place. `out` changes only once every entry has passed.
  std::vector<T> items(list->size());
  for (std::size_t i = 0; i < list->size(); ++i)
    if (!readOne((*list)[i], path + "[" + std::to_string(i) + "]", items[i])) return false;
  out = std::move(items);
  return true;
}

bool ReadTerrain(Reader& in, const Json& terrain, MapTerrain& out) {
  if (!terrain.is_object()) return in.Fail("terrain", "expected an object, found " + std::string(terrain.type_name()));
  // Unknown keys are refused, so a misspelt key such as "river" is reported instead of quietly
  // drawing nothing.
  static const std::set<std::string, std::less<>> known{"rivers", "lakes", "forests", "hills", "coast", "tracks"};
  for (const auto& [key, value] : terrain.items())
    if (!known.contains(key)) return in.Fail("terrain." + key, "unknown kind of terrain");
  MapTerrain t;
  // These lambdas adapt each reader to ReadList's (value, path, item) form. A lake is an object
  // holding "outline", while a coast entry is a bare polygon.
  const auto line = [&](const Json& v, const std::string& p, MapLine& o) { return in.Line(v, p, o); };
  const auto lake = [&](const Json& v, const std::string& p, std::vector<MapPoint>& o) {
    const Json* outline = in.Member(v, p, "outline");
    return outline && in.Polygon(*outline, p + ".outline", o);
  };
  const auto polygon = [&](const Json& v, const std::string& p, std::vector<MapPoint>& o) {
    return in.Polygon(v, p, o);
  };
  const auto forest = [&](const Json& v, const std::string& p, MapForest& o) { return ReadForest(in, v, p, o); };
  const auto hill = [&](const Json& v, const std::string& p, MapHill& o) { return ReadHill(in, v, p, o); };
  // The order of these calls decides which fault is reported when several lists are bad, and the
  // chain stops at the first failure.
  if (!ReadList(in, terrain, "rivers", t.rivers, line) || !ReadList(in, terrain, "lakes", t.lakes, lake) ||
      !ReadList(in, terrain, "forests", t.forests, forest) || !ReadList(in, terrain, "hills", t.hills, hill) ||
      !ReadList(in, terrain, "coast", t.coast, polygon) || !ReadList(in, terrain, "tracks", t.tracks, line))
    return false;
  out = std::move(t);
  return true;
}

}  // namespace

// For a layout returned by LoadMapLayout, every name in RequiredMapImages is present.
ui::Rect MapLayout::Image(std::string_view name) const {
  const auto it = images.find(name);
  return it == images.end() ? ui::Rect{} : it->second;
}

MapPoint MapLayout::WaypointCentre(int waypoint) const {
  const ui::Rect r = Image(WaypointImageName(waypoint));
  // Division by 2.0 keeps half units: [100, 200, 31, 20] gives (115.5, 210).
  return {r.x + r.w / 2.0, r.y + r.h / 2.0};
}

std::string WaypointImageName(int waypoint) { return "WalkTo" + std::to_string(waypoint); }

const std::vector<std::string>& RequiredMapImages() {
  // A function-local static, built on first call. For example, numbered("EnemyCamp", 5, "Img")
  // adds "EnemyCamp1Img" through "EnemyCamp5Img".
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (int w : Waypoints()) all.push_back(WaypointImageName(w));
    const auto numbered = [&](const char* stem, int count, const char* suffix = "") {
      for (int i = 1; i <= count; ++i) all.push_back(stem + std::to_string(i) + suffix);
    };
    numbered("FieldImg", 10);
    numbered("VillageImg", 3);
    numbered("WindmillImg", 3);
    for (const char* name : {"WoodCutterImg1", "StoneCutterImg1", "OreCutterImg1", "WarBuilding", "WarBuilding2",
                             "WarBuilding3", "DolmenImg1", "ADolmenImg1", "CrossImg1", "ChapelImg1", "GChapelImg1",
                             "HutImg1", "ObeliskImg1", "StatueImg1", "TavernImg1", "HBattlefieldImg1", "RuinsImg1",
                             "CaveImg1"})
      all.emplace_back(name);
    numbered("ChestImg", 3);
    for (const char* name : {"BattlefieldImg1", "GarryImg", "OutpostImg1"}) all.emplace_back(name);
    numbered("EnemyCamp", 5, "Img");
    numbered("OutLawArmyImg", 3);
    numbered("RebelionArmyImg", 3);
    numbered("AlliesArmyImg", 2);
    for (const char* name : {"SiegeImg", "SiegeImg2", "SiegeImg3"}) all.emplace_back(name);
    return all;
  }();
  return names;
}

std::string LoadMapLayout(std::span<const std::uint8_t> json, const std::string& fileName, MapLayout& out) {
  // Checked before parsing, so an oversized file is never handed to the parser.
  if (json.size() > kMaxMapLayoutBytes)
    return fileName + ": the file is " + std::to_string(json.size()) + " bytes long, more than the " +
           std::to_string(kMaxMapLayoutBytes) + " a map layout may have";
  Json doc;
  try {
    doc = Json::parse(json.begin(), json.end());
  } catch (const Json::parse_error& error) {
    // The parser's own text starts with its name and error number; the byte
    // offset is what helps someone fixing the file.
    std::string what = error.what();
    // Keeps only the text after the first ": ". If there is none, the whole text is kept.
    if (const auto colon = what.find(": "); colon != std::string::npos) what = what.substr(colon + 2);
    return fileName + ", byte offset " + std::to_string(error.byte) + ": not valid JSON (" + what + ")";
  } catch (const Json::exception& error) {
    // Any other parser exception, which carries no byte offset.
    return fileName + ": not valid JSON (" + error.what() + ")";
  }

  if (!doc.is_object()) return fileName + ": expected a JSON object, found " + std::string(doc.type_name());
  // Top-level keys are checked before any value is read.
  for (const auto& [key, value] : doc.items())
    if (key != "size" && key != "images" && key != "terrain") return fileName + ", " + key + ": unknown key";

  // The map size is not known yet. This Reader is only used for Member and Array on "size", and
  // neither looks at the bounds.
  Reader in(fileName, 0, 0);
  const Json* size = in.Member(doc, "the top level", "size");
  if (!size) return in.Fault();
  const Json* pair = in.Array(*size, "size", 2, 2);
  if (!pair) return in.Fault();
  int side[2];
  for (std::size_t i = 0; i < 2; ++i) {
    const Json& value = (*pair)[i];
    // Type and range are checked before get<int>, so [100, 1536] is refused at size[0] because 100
    // is below 256.
    if (!value.is_number_integer() || value.get<long long>() < kMinMapSide || value.get<long long>() > kMaxMapSide)
      return fileName + ", size[" + std::to_string(i) + "]: expected a whole number from " +
             std::to_string(kMinMapSide) + " to " + std::to_string(kMaxMapSide);
    side[i] = value.get<int>();
  }
  MapLayout layout;
  layout.width = side[0];
  layout.height = side[1];
  // This Reader knows the map's bounds, which Coordinate needs for the terrain.
  Reader reader(fileName, layout.width, layout.height);

  const Json* images = reader.Member(doc, "the top level", "images");
  if (!images) return reader.Fault();
  if (!images->is_object()) return fileName + ", images: expected an object, found " + std::string(images->type_name());
  const auto& required = RequiredMapImages();
  // The string_views point into the static vector, so they stay valid for as long as this set
  // exists.
  const std::set<std::string_view, std::less<>> known(required.begin(), required.end());
  for (const auto& [name, value] : images->items()) {
    if (!known.contains(name)) return fileName + ", images." + name + ": no picture of the map has this name";
    ui::Rect rect;
    if (!ReadRect(reader, value, "images." + name, layout.width, layout.height, rect)) return reader.Fault();
    layout.images.emplace(name, rect);
  }
  // Together with the check on unknown names above, this means the images map ends up with exactly
  // the required names.
  for (const auto& name : required)
    if (!layout.images.contains(name)) return fileName + ", images: the picture \"" + name + "\" is missing";

  // Terrain is optional. Without it, layout.terrain stays empty.
  if (const Json* terrain = reader.Member(doc, "the top level", "terrain", false)) {
    if (!ReadTerrain(reader, *terrain, layout.terrain)) return reader.Fault();
  }
  // `out` is only written here, after every check has passed.
  out = std::move(layout);
  return {};
}

}  // namespace liege
