// The county map layout: where every picture of the main screen's map stands and
// how the land between them is drawn.
//
// The layout is a small JSON file in the game directory, "\county.json", meant to
// be edited by hand:
//
//   {
//     "size": [2048, 1536],
//     "images": { "WalkTo1": [x, y, w, h], "FieldImg1": [...], ... },
//     "terrain": {
//       "rivers":  [ { "points": [[x, y, width], ...] } ],      // a river, widening as it goes
//       "lakes":   [ { "outline": [[x, y], ...] } ],
//       "forests": [ { "outline": [[x, y], ...], "kind": "broadleaf" },
//                    { "circles": [[x, y, r], ...], "kind": "pine" } ],
//       "hills":   [ { "centre": [x, y], "radius": [rx, ry], "height": 1.0, "rocky": false } ],
//       "coast":   [ [[x, y], ...] ],                             // optional: areas of open sea
//       "tracks":  [ { "points": [[x, y, width], ...] } ]         // optional: paths off the road network
//     }
//   }
//
// All coordinates are map units, the same units as the 1024 x 768 main screen;
// the map is larger than the screen and scrolls. Picture rectangles must lie on
// the map; terrain may run up to kTerrainOverhang units past the edge so that a
// river or the coast leaves the map naturally. The roads themselves are not in
// the file: they run along the waypoint network, from the centre of one
// waypoint picture to the centre of the next.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/form.hpp"

namespace liege {

// The name of the layout file in the game directory.
inline constexpr const char* kMapLayoutFile = "\\county.json";
// A larger file is refused unread.
constexpr std::size_t kMaxMapLayoutBytes = 1u << 20;
// How far terrain may reach beyond the map's edges.
constexpr double kTerrainOverhang = 256.0;

struct MapPoint {
  double x = 0, y = 0;
  bool operator==(const MapPoint&) const = default;
};

// A river or a track: a line through `points`, `widths[i]` wide at point i.
struct MapLine {
  std::vector<MapPoint> points;
  std::vector<double> widths;
  bool operator==(const MapLine&) const = default;
};

struct MapCircle {
  double x = 0, y = 0, r = 0;
  bool operator==(const MapCircle&) const = default;
};

enum class ForestKind { Broadleaf, Pine, Mixed };

// A forest covers its outline (when it has one) and each of its circles.
struct MapForest {
  std::vector<MapPoint> outline;
  std::vector<MapCircle> circles;
  ForestKind kind = ForestKind::Mixed;
  bool operator==(const MapForest&) const = default;
};

struct MapHill {
  MapPoint centre;
  double rx = 0, ry = 0;
  double height = 1.0;  // 0.1 a knoll .. 3 a crag
  bool rocky = false;   // bare stone and scree instead of grass
  bool operator==(const MapHill&) const = default;
};

struct MapTerrain {
  std::vector<MapLine> rivers;
  std::vector<std::vector<MapPoint>> lakes;
  std::vector<MapForest> forests;
  std::vector<MapHill> hills;
  std::vector<std::vector<MapPoint>> coast;
  std::vector<MapLine> tracks;
  bool operator==(const MapTerrain&) const = default;
};

struct MapLayout {
  int width = 0, height = 0;
  std::map<std::string, ui::Rect, std::less<>> images;
  MapTerrain terrain;

  // The rectangle of a picture; an empty rectangle for a name the layout lacks.
  ui::Rect Image(std::string_view name) const;
  // The centre of a waypoint's picture, where its roads meet.
  MapPoint WaypointCentre(int waypoint) const;

  bool operator==(const MapLayout&) const = default;
};

// "WalkTo7" for waypoint 7.
std::string WaypointImageName(int waypoint);

// Every picture the main screen places on the map, in a fixed order: the
// waypoints first, then the county's own places, the sites and the armies.
const std::vector<std::string>& RequiredMapImages();

// Reads a layout from the bytes of a JSON file. Returns "" and fills `out`, or
// returns a message naming `fileName` and where the fault lies (the byte offset
// of broken JSON, else the key) and leaves `out` as it was. Refused: anything
// that is not such a JSON object, a missing or unknown picture, a rectangle that
// is not four whole numbers or does not lie on the map, terrain that is not made
// of finite numbers within reach of the map.
std::string LoadMapLayout(std::span<const std::uint8_t> json, const std::string& fileName, MapLayout& out);

}  // namespace liege
