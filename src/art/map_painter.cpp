/*
 * Paints the county map as one image from a MapLayout. PaintCountyMap builds a CountyPainter,
 * whose Run works in a fixed order. It first fills coarse noise and relief grids, then per-pixel
 * signed distances to water and to roads. Next it places trees, which must avoid both, and uses
 * them to fill the woods grid. A coarse colour grid is then built from all of this, and the ground
 * is painted pixel by pixel with shores, water and roads laid over it. Trees are pressed from
 * cached stamps, crags are drawn, and a paper finish goes over everything. ParallelRows splits the
 * heavy row loops across threads, and each row writes only its own cells.
 */
#include "art/map_painter.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <thread>

#include "art/noise.hpp"
#include "core/waypoints.hpp"

namespace liege::art {
namespace {

// Marks "nothing measured yet" in the distance fields. The water merge skips raw values at or
// above it, so cells far from any water or road keep this value.
constexpr float kFar = 1e9f;
constexpr float kPi = 3.14159265f;

// The county's colours: a sunlit, slightly faded land on old paper.
namespace palette {
constexpr Color kGrassDark = Rgb(0x6F8544);
constexpr Color kGrass = Rgb(0x8FA158);
constexpr Color kGrassLight = Rgb(0xAEB56C);
constexpr Color kDryGrass = Rgb(0xC4B679);
constexpr Color kHillTop = Rgb(0xA9A267);
constexpr Color kRock = Rgb(0xA89C80);
constexpr Color kRockDark = Rgb(0x857A62);
constexpr Color kSand = Rgb(0xDCCB9C);
constexpr Color kMud = Rgb(0x9E8D5E);
constexpr Color kShallow = Rgb(0x86ADA5);
constexpr Color kDeep = Rgb(0x4D7A88);
constexpr Color kSea = Rgb(0x3F6A7D);
constexpr Color kShoreInk = Rgb(0x3B5552);
constexpr Color kDirt = Rgb(0xBE9C64);
constexpr Color kDirtDark = Rgb(0x9C7A48);
constexpr Color kRoadEdge = Rgb(0x7A5F38);
constexpr Color kVerge = Rgb(0xB7AE74);
constexpr Color kPlank = Rgb(0x8C6B43);
constexpr Color kRail = Rgb(0x4B3621);
constexpr Color kPaper = Rgb(0xF2E3BC);
constexpr Color kInk = Rgb(0x3A2C1A);
}  // namespace palette

float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// Row-major index. Cell(0, h, w) equals h * w, which is why the code uses it throughout as a
// buffer size.
std::size_t Cell(int x, int y, int width) {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}

float ToF(double v) { return static_cast<float>(v); }
float ToF(int v) { return static_cast<float>(v); }
float ToF(std::uint32_t v) { return static_cast<float>(v); }

Vec2 ToVec(MapPoint p) { return {ToF(p.x), ToF(p.y)}; }

// Runs rows(first, last) over bands of [0, count) on the machine's cores. Each
// row is worked out on its own, so the result does not depend on the split.
template <typename Rows>
void ParallelRows(int count, Rows rows) {
  // hardware_concurrency may report 0, so the count is clamped to at least 1 and at most 8
  // workers.
  const int workers = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
  // Below 64 rows, starting threads costs more than it saves, so the work runs inline.
  if (workers == 1 || count < 64) {
    rows(0, count);
    return;
  }
  // The band is rounded up. For example, 70 rows over 8 workers gives a band of 9. Threads k =
  // 1..7 take rows 9..63 onwards, the last taking 63..70, and the `k * band < count` test stops
  // any thread whose band would be empty.
  const int band = (count + workers - 1) / workers;
  std::vector<std::thread> threads;
  for (int k = 1; k < workers && k * band < count; ++k)
    threads.emplace_back([&rows, k, band, count] { rows(k * band, std::min(count, (k + 1) * band)); });
  // The calling thread works band 0 itself rather than sitting idle.
  rows(0, std::min(count, band));
  for (auto& thread : threads) thread.join();
}

// A coarse grid of values, read back smoothly anywhere on the map.
class Grid {
 public:
  // Two extra nodes per axis let Sample read the neighbour one past the map's edge. For example, a
  // width of 1000 with step 4 gives 252 nodes, covering 0..1004.
  Grid(int mapWidth, int mapHeight, int step)
      : step_(step), inverse_(1.0f / ToF(step)), w_(mapWidth / step + 2), h_(mapHeight / step + 2), v_(Cell(0, h_, w_)) {}
  int W() const { return w_; }
  int H() const { return h_; }
  int Step() const { return step_; }
  float& At(int gx, int gy) { return v_[Cell(gx, gy, w_)]; }
  float At(int gx, int gy) const { return v_[Cell(gx, gy, w_)]; }
  // Bilinear read. The clamp keeps ix at or below w_ - 2, so row[1] and row[w_ + 1] are always
  // inside the grid. For example, x = 10 with step 4 gives gx = 2.5: ix = 2 and tx = 0.5, halfway
  // between nodes 2 and 3.
  float Sample(float x, float y) const {
    const float gx = std::clamp(x * inverse_, 0.0f, ToF(w_ - 1) - 0.001f);
    const float gy = std::clamp(y * inverse_, 0.0f, ToF(h_ - 1) - 0.001f);
    const int ix = static_cast<int>(gx), iy = static_cast<int>(gy);
    const float tx = gx - ToF(ix), ty = gy - ToF(iy);
    const float* row = &v_[Cell(ix, iy, w_)];
    const float top = row[0] + (row[1] - row[0]) * tx;
    const float bottom = row[w_] + (row[w_ + 1] - row[w_]) * tx;
    return top + (bottom - top) * ty;
  }
  // Calls f at each node's map coordinates, rows in parallel, so f must be safe to call from
  // several threads at once.
  template <typename F>
  void Fill(F f) {
    ParallelRows(h_, [&](int first, int last) {
      for (int gy = first; gy < last; ++gy)
        for (int gx = 0; gx < w_; ++gx) At(gx, gy) = f(ToF(gx * step_), ToF(gy * step_));
    });
  }

 private:
  int step_;
  float inverse_;
  int w_, h_;
  std::vector<float> v_;
};

struct Sample {
  Vec2 p;
  float width;
};

// A smooth curve through the points of a river or track (Catmull-Rom), sampled
// about every `spacing` units, its width following the points' widths.
std::vector<Sample> SmoothLine(const MapLine& line, float spacing) {
  std::vector<Sample> out;
  const std::size_t n = line.points.size();
  if (n == 0) return out;
  const auto point = [&](std::ptrdiff_t i) {
    const std::size_t k = static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(i, 0, static_cast<std::ptrdiff_t>(n) - 1));
    return ToVec(line.points[k]);
  };
  const auto width = [&](std::size_t i) { return ToF(line.widths[std::min(i, n - 1)]); };
  out.push_back({point(0), width(0)});
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const auto k = static_cast<std::ptrdiff_t>(i);
    const Vec2 p0 = point(k - 1), p1 = point(k), p2 = point(k + 1), p3 = point(k + 2);
    const float length = std::hypot(p2.x - p1.x, p2.y - p1.y);
    const int steps = std::max(1, static_cast<int>(length / spacing));
    for (int s = 1; s <= steps; ++s) {
      const float t = ToF(s) / ToF(steps), t2 = t * t, t3 = t2 * t;
      const auto curve = [&](float a, float b, float c, float d) {
        return 0.5f * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
      };
      out.push_back({{curve(p0.x, p1.x, p2.x, p3.x), curve(p0.y, p1.y, p2.y, p3.y)}, Lerp(width(i), width(i + 1), t)});
    }
  }
  return out;
}

// Rounds the corners of an outline (Chaikin's corner cutting).
std::vector<Vec2> SmoothOutline(const std::vector<MapPoint>& outline, int rounds) {
  std::vector<Vec2> points;
  for (const auto& p : outline) points.push_back(ToVec(p));
  for (int r = 0; r < rounds && points.size() >= 3; ++r) {
    std::vector<Vec2> next;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const Vec2 a = points[i], b = points[(i + 1) % points.size()];
      next.push_back(a * 0.75f + b * 0.25f);
      next.push_back(a * 0.25f + b * 0.75f);
    }
    points = std::move(next);
  }
  return points;
}

// Distance from p to the outline, negative inside.
float OutlineDistance(const std::vector<Vec2>& outline, float px, float py) {
  float best = kFar;
  bool inside = false;
  for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
    const Vec2 a = outline[j], b = outline[i];
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float length2 = dx * dx + dy * dy;
    const float t = length2 > 0 ? Clamp01(((px - a.x) * dx + (py - a.y) * dy) / length2) : 0;
    const float ex = px - a.x - t * dx, ey = py - a.y - t * dy;
    best = std::min(best, ex * ex + ey * ey);
    if ((a.y > py) != (b.y > py) && px < a.x + (py - a.y) * dx / dy) inside = !inside;
  }
  best = std::sqrt(best);
  return inside ? -best : best;
}

// One road as drawn: its centre line and its half width.
struct RoadPath {
  std::vector<Vec2> points;
  float half = 6;
  bool track = false;
};

// Both sine terms are zero at u = 0 and u = 1, so the road always meets the two waypoint centres
// exactly. The seeds use the lower and higher index, and both the normal's sign and u flip with
// direction, so A to B and B to A give the same curve. For example, a road 100 long has a bow
// amplitude factor of min(14, 12) = 12 and a point about every 5 units (20 steps).
std::vector<Vec2> CurvedRoad(Vec2 a, Vec2 b, int from, int to) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float length = std::hypot(dx, dy);
  std::vector<Vec2> points;
  if (length <= 0) return {a, b};
  // A gentle bow and a little wander, the same for the road in either direction.
  const auto lo = static_cast<std::uint32_t>(std::min(from, to)), hi = static_cast<std::uint32_t>(std::max(from, to));
  const float sign = from < to ? 1.0f : -1.0f;
  const float bow = (HashUnit(static_cast<int>(lo), static_cast<int>(hi), 71) - 0.5f) * std::min(14.0f, length * 0.12f);
  const float wander = (HashUnit(static_cast<int>(lo), static_cast<int>(hi), 72) - 0.5f) * std::min(6.0f, length * 0.05f);
  const Vec2 normal{-dy / length * sign, dx / length * sign};
  const int steps = std::max(2, static_cast<int>(length / 5));
  for (int s = 0; s <= steps; ++s) {
    const float t = ToF(s) / ToF(steps);
    const float u = from < to ? t : 1 - t;  // position along the road from the lower-numbered end
    const float offset = bow * std::sin(kPi * u) + wander * std::sin(2 * kPi * u);
    points.push_back(a + Vec2{dx, dy} * t + normal * offset);
  }
  return points;
}

// Each neighbour pair is taken once, by skipping b < a. Pairs whose centre line comes back empty
// are left out. Tracks are resampled every 4 units and drawn at one uniform half width, half of
// their widest point.
std::vector<RoadPath> Roads(const MapLayout& layout) {
  std::vector<RoadPath> roads;
  for (int a : Waypoints())
    for (int b : WaypointNeighbours(a)) {
      if (b < a) continue;
      auto line = RoadCentreLine(layout, a, b);
      if (!line.empty()) roads.push_back({std::move(line), 6.0f, false});
    }
  for (const auto& track : layout.terrain.tracks) {
    RoadPath path;
    float widest = 0;
    for (const auto& s : SmoothLine(track, 4)) {
      path.points.push_back(s.p);
      widest = std::max(widest, s.width);
    }
    path.half = widest / 2;
    path.track = true;
    roads.push_back(std::move(path));
  }
  return roads;
}

// `base` is the tree's foot. The crown is drawn upward from it, and `tone` in [0, 1) later picks
// one of four shades.
struct Tree {
  Vec2 base;
  float r;
  bool pine;
  float tone;
};

// The test is strict, and the margin grows the rectangle on every side.
bool Inside(const ui::Rect& r, float x, float y, float margin) {
  return x > ToF(r.x) - margin && x < ToF(r.x + r.w) + margin && y > ToF(r.y) - margin && y < ToF(r.y + r.h) + margin;
}

class CountyPainter {
 public:
  // Width and height are at least 1. Distance fields start at kFar, and road half widths start at
  // 6. canvas_ and every buffer are sized from w_ and h_, which works only because those two are
  // declared before them.
  explicit CountyPainter(const MapLayout& layout)
      : layout_(layout),
        w_(std::max(layout.width, 1)),
        h_(std::max(layout.height, 1)),
        canvas_(w_, h_),
        water_(Cell(0, h_, w_), kFar),
        road_(Cell(0, h_, w_), kFar),
        roadCentre_(Cell(0, h_, w_), kFar),
        roadHalf_(Cell(0, h_, w_), 6),
        roadAlong_(Cell(0, h_, w_), 0),
        height_(w_, h_, 4),
        shade_(w_, h_, 4),
        rocky_(w_, h_, 4),
        meadow_(w_, h_, 8),
        dry_(w_, h_, 8),
        patch_(w_, h_, 4),
        bank_(w_, h_, 4),
        ripple_(w_, h_, 4),
        glint_(w_, h_, 4),
        woods_(w_, h_, 4),
        red_(w_, h_, 4),
        green_(w_, h_, 4),
        blue_(w_, h_, 4) {}

  // The order matters. Clear, used by PlaceTrees and PaintStones, reads the water and road fields.
  // ColourRows reads woods_, which PlaceTrees fills. Trees and stones are pressed over the painted
  // ground, and the paper finish tints everything at the end.
  Image Run() {
    PrepareFields();
    MarkWater();
    MarkRoads();
    PlaceTrees();
    PrepareColours();
    PaintGround();
    PaintTrees();
    PaintStones();
    FinishPaper();
    return canvas_.ToImage();
  }

 private:
  // Low-resolution fields: relief, rock, the meadows' patchwork.
  void PrepareFields() {
    // Each field gets its own seed so the patterns do not line up. The divisors set the feature
    // size: meadows vary over hundreds of units, while ripple and glint are stretched across x.
    meadow_.Fill([](float x, float y) { return Fractal(x / 260, y / 260, 4, 21); });
    dry_.Fill([](float x, float y) { return Fractal(x / 150 + 40, y / 150, 4, 22); });
    patch_.Fill([](float x, float y) { return Fractal(x / 38, y / 38, 3, 23); });
    bank_.Fill([](float x, float y) { return Fractal(x / 45, y / 45, 3, 24) - 0.5f; });
    ripple_.Fill([](float x, float y) { return Fractal(x / 60, y / 20, 2, 41) * 14; });
    glint_.Fill([](float x, float y) { return Fractal(x / 24, y / 9, 2, 42); });
    const auto& hills = layout_.terrain.hills;
    height_.Fill([&](float x, float y) {
      // Hills are added on top of a faint rolling base. d is the squared elliptical distance from
      // a hill's centre, so d = 1 lies on its rim. Nodes with d at or above 1.6 are skipped before
      // the knob offset is added. Example: at a hill's centre with height 2, d is about 0 and adds
      // about (1)^2 * 2 * 40 = 80.
      float h = (Fractal(x / 300, y / 300, 2, 11) - 0.5f) * 3;
      const float knobs = Fractal(x / 90, y / 90, 3, 12) - 0.5f;
      for (const auto& hill : hills) {
        const float dx = (x - ToF(hill.centre.x)) / ToF(hill.rx), dy = (y - ToF(hill.centre.y)) / ToF(hill.ry);
        float d = dx * dx + dy * dy;
        if (d >= 1.6f) continue;
        // Knobbly slopes rather than a smooth dome; crags more so.
        d += knobs * (hill.rocky ? 0.45f : 0.15f);
        const float fall = d < 1 ? (1 - d) * (1 - d) : 0;
        h += fall * ToF(hill.height) * 40;
      }
      return h;
    });
    // With no rocky hill at all, every node returns 0 without evaluating the noise. Otherwise the
    // strongest crag covering the node wins, through max.
    rocky_.Fill([&](float x, float y) {
      float rock = 0;
      bool near = false;
      for (const auto& hill : hills) near = near || hill.rocky;
      if (!near) return 0.0f;
      const float ragged = (Fractal(x / 50, y / 50, 3, 13) - 0.5f) * 0.8f;
      for (const auto& hill : hills) {
        if (!hill.rocky) continue;
        const float dx = (x - ToF(hill.centre.x)) / ToF(hill.rx), dy = (y - ToF(hill.centre.y)) / ToF(hill.ry);
        rock = std::max(rock, SmoothStep(1.0f, 0.35f, dx * dx + dy * dy + ragged));
      }
      return rock;
    });
    // Light from the upper left, as on any map.
    const float step = ToF(height_.Step());
    // shade_ and height_ share the same step, so their node indices match. Slopes come from
    // central differences, with the neighbours clamped at the grid edges. On flat land sx = sy =
    // 0, lit = 0.53 and raw = 0, so the shading factor is exactly 1. The final division squeezes
    // any raw value into the range ±1.25.
    for (int gy = 0; gy < shade_.H(); ++gy)
      for (int gx = 0; gx < shade_.W(); ++gx) {
        const float hl = height_.At(std::max(gx - 1, 0), gy), hr = height_.At(std::min(gx + 1, shade_.W() - 1), gy);
        const float hu = height_.At(gx, std::max(gy - 1, 0)), hd = height_.At(gx, std::min(gy + 1, shade_.H() - 1));
        const float sx = (hr - hl) / (2 * step), sy = (hd - hu) / (2 * step);
        const float nz = 1 / std::sqrt(sx * sx + sy * sy + 1);
        const float lit = (sx * 0.6f + sy * 0.6f + 0.53f) * nz;  // toward a light at (-0.6, -0.6, 0.53)
        const float raw = lit / 0.53f - 1;  // 0 on flat land
        shade_.At(gx, gy) = raw / (1 + std::fabs(raw) * 0.8f);
      }
  }

  // The land's colour without its fine grain, on a grid half the map's size.
  void PrepareColours() {
    ParallelRows(red_.H(), [&](int first, int last) { ColourRows(first, last); });
  }

  // Writes only rows [first, last) of the three colour grids, which makes it safe under
  // ParallelRows. Colour is built in layers: meadow tones, dry grass, patchwork, hilltops, bare
  // rock, woodland floor, then relief shading scaled by `relief`.
  void ColourRows(int first, int last) {
    for (int gy = first; gy < last; ++gy)
      for (int gx = 0; gx < red_.W(); ++gx) {
        const float x = ToF(gx * red_.Step()), y = ToF(gy * red_.Step());
        const float meadow = meadow_.Sample(x, y), dry = dry_.Sample(x, y), patch = patch_.Sample(x, y);
        const float h = height_.Sample(x, y);
        Color c = Mix(palette::kGrassDark, palette::kGrass, 0.45f + SmoothStep(0.3f, 0.65f, meadow) * 0.55f);
        c = Mix(c, palette::kGrassLight, SmoothStep(0.5f, 0.8f, meadow) * 0.5f);
        c = Mix(c, palette::kDryGrass, SmoothStep(0.55f, 0.8f, dry) * 0.45f);
        c = Mix(c, Shade(c, 0.9f), SmoothStep(0.45f, 0.7f, patch) * 0.5f);
        c = Mix(c, palette::kHillTop, SmoothStep(10, 45, h) * 0.45f);
        const float rock = rocky_.Sample(x, y);
        float relief = 0.9f;
        if (rock > 0) {
          // Bare stone with cracks where the crags break through the turf.
          const float crack = 1 - std::fabs(2 * Fractal(x / 22, y / 22, 2, 14) - 1);
          Color stone = Mix(palette::kRockDark, palette::kRock, patch * 0.9f);
          stone = Mix(stone, Shade(palette::kRockDark, 0.8f), SmoothStep(0.85f, 0.97f, crack) * 0.7f);
          const float bare = Clamp01(rock * (0.2f + patch * 0.7f));
          c = Mix(c, stone, bare);
          relief += bare * 0.2f;
        }
        // Woods darken the ground beneath them.
        c = Mix(c, Rgb(0x4C6630), Clamp01(woods_.Sample(x, y)) * 0.55f);
        // On bare stone `relief` reaches up to 1.1, so crags show their slopes more strongly than
        // turf does.
        c = Shade(c, 1 + shade_.Sample(x, y) * relief);
        red_.At(gx, gy) = c.r, green_.At(gx, gy) = c.g, blue_.At(gx, gy) = c.b;
      }
  }

  // Clips the box to the map and calls f(x, y, cell index). Rounding the far edge up and adding 1
  // keeps the box's last partial pixel.
  template <typename F>
  void ForBox(float x0, float y0, float x1, float y1, F f) {
    const int ix0 = std::max(0, static_cast<int>(std::floor(x0))), iy0 = std::max(0, static_cast<int>(std::floor(y0)));
    const int ix1 = std::min(w_, static_cast<int>(std::ceil(x1)) + 1);
    const int iy1 = std::min(h_, static_cast<int>(std::ceil(y1)) + 1);
    for (int y = iy0; y < iy1; ++y)
      for (int x = ix0; x < ix1; ++x) f(x, y, Cell(x, y, w_));
  }

  // The signed distance to the nearest shore: negative on water. Each body of
  // water is measured on its own, then its banks are roughened and it joins the rest.
  void MarkWater() {
    constexpr float kReach = 24;  // how far from the water its banks go
    const auto merge = [&](float x0, float y0, float x1, float y1, float ragged, auto distance) {
      const int ix0 = std::max(0, static_cast<int>(x0 - kReach)), iy0 = std::max(0, static_cast<int>(y0 - kReach));
      const int ix1 = std::min(w_, static_cast<int>(x1 + kReach) + 1), iy1 = std::min(h_, static_cast<int>(y1 + kReach) + 1);
      if (ix1 <= ix0 || iy1 <= iy0) return;
      const int bw = ix1 - ix0;
      std::vector<float> raw(Cell(0, iy1 - iy0, bw), kFar);
      distance(ix0, iy0, ix1, iy1, raw, bw);
      for (int y = iy0; y < iy1; ++y)
        for (int x = ix0; x < ix1; ++x) {
          const float d = raw[Cell(x - ix0, y - iy0, bw)];
          if (d >= kFar) continue;
          float& out = water_[Cell(x, y, w_)];
          out = std::min(out, d + bank_.Sample(ToF(x), ToF(y)) * ragged);
        }
    };
    const auto outline = [&](const std::vector<MapPoint>& points, float ragged) {
      const auto smooth = SmoothOutline(points, 3);
      float x0 = kFar, y0 = kFar, x1 = -kFar, y1 = -kFar;
      for (const Vec2& p : smooth) x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
      // The coarse grid gets two extra columns and rows so that c[1] and c[cw + 1] exist for the
      // last pixels. Wherever the interpolated distance is under 10 units (2 * 4 + 2), it is
      // measured exactly instead. A pixel 30 units from the shore uses the interpolated value
      // alone.
      merge(x0, y0, x1, y1, ragged, [&](int bx0, int by0, int bx1, int by1, std::vector<float>& raw, int bw) {
        // Measured exactly on a coarse grid, and pixel by pixel only near the shore.
        constexpr int kStep = 4;
        const int cw = (bx1 - bx0) / kStep + 2, ch = (by1 - by0) / kStep + 2;
        std::vector<float> coarse(Cell(0, ch, cw));
        for (int cy = 0; cy < ch; ++cy)
          for (int cx = 0; cx < cw; ++cx)
            coarse[Cell(cx, cy, cw)] = OutlineDistance(smooth, ToF(bx0 + cx * kStep) + 0.5f, ToF(by0 + cy * kStep) + 0.5f);
        for (int y = by0; y < by1; ++y)
          for (int x = bx0; x < bx1; ++x) {
            const int cx = (x - bx0) / kStep, cy = (y - by0) / kStep;
            const float tx = ToF((x - bx0) % kStep) / kStep, ty = ToF((y - by0) % kStep) / kStep;
            const float* c = &coarse[Cell(cx, cy, cw)];
            float d = Lerp(Lerp(c[0], c[1], tx), Lerp(c[cw], c[cw + 1], tx), ty);
            if (std::fabs(d) < 2.0f * kStep + 2) d = OutlineDistance(smooth, ToF(x) + 0.5f, ToF(y) + 0.5f);
            raw[Cell(x - bx0, y - by0, bw)] = d;
          }
      });
    };
    for (const auto& sea : layout_.terrain.coast) outline(sea, 26);
    for (const auto& lake : layout_.terrain.lakes) outline(lake, 12);
    for (const auto& river : layout_.terrain.rivers) {
      // A river is a chain of capsules. Each pixel's distance is to the nearest sample segment
      // minus the local half width, so it is negative inside the channel. The box is padded by the
      // widest width so that no part of the channel is cut off.
      const auto samples = SmoothLine(river, 10);
      float x0 = kFar, y0 = kFar, x1 = -kFar, y1 = -kFar, widest = 0;
      for (const auto& s : samples) {
        x0 = std::min(x0, s.p.x), y0 = std::min(y0, s.p.y), x1 = std::max(x1, s.p.x), y1 = std::max(y1, s.p.y);
        widest = std::max(widest, s.width);
      }
      merge(x0 - widest, y0 - widest, x1 + widest, y1 + widest, 5,
            [&](int bx0, int by0, int bx1, int by1, std::vector<float>& raw, int bw) {
              for (std::size_t k = 0; k + 1 < samples.size(); ++k) {
                const Sample a = samples[k], b = samples[k + 1];
                // Each segment only touches pixels within its own half width plus kReach, which
                // keeps long rivers cheap.
                const float reach = std::max(a.width, b.width) / 2 + kReach;
                const int sx0 = std::max(bx0, static_cast<int>(std::min(a.p.x, b.p.x) - reach));
                const int sy0 = std::max(by0, static_cast<int>(std::min(a.p.y, b.p.y) - reach));
                const int sx1 = std::min(bx1, static_cast<int>(std::max(a.p.x, b.p.x) + reach) + 1);
                const int sy1 = std::min(by1, static_cast<int>(std::max(a.p.y, b.p.y) + reach) + 1);
                const float dx = b.p.x - a.p.x, dy = b.p.y - a.p.y;
                const float length2 = dx * dx + dy * dy;
                const float inverse = length2 > 0 ? 1 / length2 : 0;
                for (int y = sy0; y < sy1; ++y)
                  for (int x = sx0; x < sx1; ++x) {
                    const float fx = ToF(x) + 0.5f, fy = ToF(y) + 0.5f;
                    const float t = Clamp01(((fx - a.p.x) * dx + (fy - a.p.y) * dy) * inverse);
                    const float ex = fx - a.p.x - t * dx, ey = fy - a.p.y - t * dy;
                    const float d = std::sqrt(ex * ex + ey * ey) - Lerp(a.width, b.width, t) / 2;
                    float& out = raw[Cell(x - bx0, y - by0, bw)];
                    out = std::min(out, d);
                  }
              }
            });
    }
  }

  // Each pixel records the road whose edge is nearest: the signed distance to that edge, the
  // distance to its centre, its half width, and how far along it the nearest point lies. `along`
  // runs on across segments, so the bridge planks continue without a break at a bend.
  void MarkRoads() {
    roads_ = Roads(layout_);
    constexpr float kReach = 6;
    for (const auto& road : roads_) {
      float along = 0;
      for (std::size_t k = 0; k + 1 < road.points.size(); ++k) {
        const Vec2 a = road.points[k], b = road.points[k + 1];
        const float dx = b.x - a.x, dy = b.y - a.y;
        const float length2 = dx * dx + dy * dy, length = std::sqrt(length2);
        const float inverse = length2 > 0 ? 1 / length2 : 0;
        const float reach = road.half + kReach;
        ForBox(std::min(a.x, b.x) - reach, std::min(a.y, b.y) - reach, std::max(a.x, b.x) + reach,
               std::max(a.y, b.y) + reach, [&](int x, int y, std::size_t i) {
                 const float fx = ToF(x) + 0.5f, fy = ToF(y) + 0.5f;
                 const float t = Clamp01(((fx - a.x) * dx + (fy - a.y) * dy) * inverse);
                 const float ex = fx - a.x - t * dx, ey = fy - a.y - t * dy;
                 const float d = std::sqrt(ex * ex + ey * ey);
                 if (d - road.half < road_[i]) {
                   road_[i] = d - road.half;
                   roadCentre_[i] = d;
                   roadHalf_[i] = road.half;
                   roadAlong_[i] = along + t * length;
                 }
               });
        along += length;
      }
    }
    // A trodden patch where the roads of a waypoint meet.
    for (int w : Waypoints()) {
      if (!layout_.images.contains(WaypointImageName(w))) continue;
      const Vec2 c = ToVec(layout_.WaypointCentre(w));
      constexpr float kPatch = 9;
      ForBox(c.x - kPatch - kReach, c.y - kPatch - kReach, c.x + kPatch + kReach, c.y + kPatch + kReach,
             [&](int x, int y, std::size_t i) {
               const float d = std::hypot(ToF(x) + 0.5f - c.x, ToF(y) + 0.5f - c.y);
               if (d - kPatch < road_[i]) {
                 road_[i] = d - kPatch;
                 roadCentre_[i] = std::max(0.0f, d - kPatch + 6);
                 roadHalf_[i] = 6;
               }
             });
    }
  }

  // sd is the signed shore distance: at or above 0 on land, below 0 on water. On land the sand
  // band spans 6 to 11 units depending on `sandy`, with a damp, darker ring between 6 and 16. Near
  // the shore an ink line is added on either side: at sd = 0.5 its weight is (1.2 - 0.5) * 0.8 =
  // 0.56.
  Color Water(Color land, float sd, int x, int y) {
    const float fx = ToF(x) + 0.5f, fy = ToF(y) + 0.5f;
    if (sd >= 0) {
      // The bank: sand or mud, then a damp line of darker grass.
      const float sandy = Clamp01(0.5f + bank_.Sample(fx * 0.5f, fy * 0.5f) * 2);
      const Color shore = Mix(palette::kMud, palette::kSand, sandy);
      Color c = Mix(shore, land, SmoothStep(1.0f, 6.0f + sandy * 5, sd));
      c = Mix(c, Shade(land, 0.85f), SmoothStep(6, 9, sd) * (1 - SmoothStep(9, 16, sd)) * 0.45f);
      // The ink line of the shore.
      return Mix(c, palette::kShoreInk, Clamp01(1.2f - sd) * 0.8f);
    }
    const float depth = -sd;
    Color c = Mix(palette::kShallow, palette::kDeep, SmoothStep(0, 22, depth));
    c = Mix(c, palette::kSea, SmoothStep(30, 120, depth));
    // Ripples: short bright strokes across the open water.
    const float sparkle = SmoothStep(0.93f, 1.0f, std::sin(fy * 0.55f + ripple_.Sample(fx, fy))) * SmoothStep(0.45f, 0.7f, glint_.Sample(fx, fy));
    c = Mix(c, Rgb(0xD8E6DC), sparkle * 0.45f * SmoothStep(3, 10, depth));
    // Ink lines following the shore on wide water, as a mapmaker draws them.
    if (depth > 4) {
      for (float ring : {7.0f, 15.0f}) {
        const float line = Clamp01(0.8f - std::fabs(depth - ring));
        c = Mix(c, Shade(palette::kShoreInk, 1.2f), line * 0.35f);
      }
    }
    return Mix(c, palette::kShoreInk, Clamp01(1.2f - depth) * 0.8f);
  }

  // GroundRows passes onWater when the pixel is within 2.5 of water, so a bridge starts just
  // before the bank. The bridge is 2.5 wider than the road on each side. Example: with half 6, a
  // pixel 10 from the centre has edge 1.5 and gets the shadow at weight (1 - 0.375) * 0.6 = 0.375.
  // Planks are 4 units long, each shaded by the hash of its index, and the rails darken from edge
  // -2.6 to -1.2.
  Color RoadOver(Color under, std::size_t i, int x, int y, bool onWater) {
    const float sd = road_[i];
    const float centre = roadCentre_[i], half = roadHalf_[i];
    if (onWater) {
      // A timber bridge: planks across the road between two rails.
      const float bridgeHalf = half + 2.5f;
      const float edge = centre - bridgeHalf;
      if (edge > 4) return under;
      if (edge > 0) return Mix(under, Shade(under, 0.6f), Clamp01(1 - edge / 4) * 0.6f);  // its shadow on the water
      const float seam = std::fmod(roadAlong_[i], 4.0f);
      Color c = Shade(palette::kPlank, 0.9f + HashUnit(static_cast<int>(roadAlong_[i] / 4), 0, 51) * 0.25f);
      c = Mix(c, palette::kRail, Clamp01(1 - std::fabs(seam - 0.5f) * 1.5f) * 0.6f);
      c = Mix(c, palette::kRail, SmoothStep(-2.6f, -1.2f, edge));
      return c;
    }
    // Pixels more than 3.5 outside the road's edge keep the ground as it is. Between 3.5 and 0.8
    // only the verge tint is applied. Dirt is mixed in from 0.8 inward.
    if (sd > 3.5f) return under;
    const float fx = ToF(x) + 0.5f, fy = ToF(y) + 0.5f;
    // A worn verge just outside the track.
    Color c = Mix(under, palette::kVerge, (1 - SmoothStep(0.0f, 3.5f, sd)) * 0.5f);
    if (sd < 0.8f) {
      Color dirt = Mix(palette::kDirtDark, palette::kDirt, 0.45f + patch_.Sample(fx * 3, fy * 3) * 0.7f);
      dirt = Shade(dirt, 0.95f + HashUnit(x, y, 52) * 0.1f);
      // The ruts lie at 0.45 of the half width from the centre, 2.7 units on a half-6 road. Tracks
      // with a half width of 4.5 or less get none.
      if (half > 4.5f) {  // wheel ruts on the roads, not on foot paths
        const float rut = Clamp01(1 - std::fabs(centre - half * 0.45f) * 1.2f);
        dirt = Mix(dirt, palette::kDirtDark, rut * 0.45f);
      }
      const float inner = SmoothStep(0.8f, -0.2f, sd);
      c = Mix(c, dirt, inner);
      c = Mix(c, palette::kRoadEdge, Clamp01(1 - std::fabs(sd + 0.3f) * 0.9f) * 0.55f);
    }
    return c;
  }

  void PaintGround() {
    ParallelRows(h_, [&](int first, int last) { GroundRows(first, last); });
  }

  // Writes 4 floats per pixel straight into the canvas, for this band's rows only. The base colour
  // is read bilinearly from the coarse colour grids. Water is only considered within 24 of a
  // shore, the same reach MarkWater measures, and roads only within 8 of an edge.
  void GroundRows(int first, int last) {
    float* data = canvas_.Data();
    for (int y = first; y < last; ++y)
      for (int x = 0; x < w_; ++x) {
        const std::size_t i = Cell(x, y, w_);
        const float fx = ToF(x), fy = ToF(y);
        Color c{red_.Sample(fx, fy), green_.Sample(fx, fy), blue_.Sample(fx, fy), 1};
        // Flowers here and there in the meadows; grit on the crags.
        if (HashUnit(x, y, 33) < 0.004f && SmoothStep(0.5f, 0.75f, meadow_.Sample(fx, fy)) > HashUnit(x, y, 36)) {
          const float kind = HashUnit(x, y, 34);
          c = kind < 0.5f ? Rgb(0xEDE6C8) : (kind < 0.8f ? Rgb(0xE3C65A) : Rgb(0xC2685A));
        }
        float grain = 0.97f + HashUnit(x, y, 35) * 0.06f;
        if (const float rock = rocky_.Sample(fx, fy); rock > 0.05f)
          grain += (HashUnit(x / 2, y / 2, 31) - 0.5f) * 0.14f * rock;
        c = Shade(c, grain);
        const float sd = water_[i];
        if (sd < 24) c = Water(c, sd, x, y);
        if (road_[i] < 8) c = RoadOver(c, i, x, y, sd < 2.5f);
        float* p = data + i * 4;
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 1;
      }
  }

  // Reads the nearest pixel, clamped to the map, so points off the edge get the border's value.
  float RoadDistance(float x, float y) const {
    const int ix = std::clamp(static_cast<int>(x), 0, w_ - 1), iy = std::clamp(static_cast<int>(y), 0, h_ - 1);
    return road_[Cell(ix, iy, w_)];
  }
  float WaterDistance(float x, float y) const {
    const int ix = std::clamp(static_cast<int>(x), 0, w_ - 1), iy = std::clamp(static_cast<int>(y), 0, h_ - 1);
    return water_[Cell(ix, iy, w_)];
  }

  // Checks both the foot and a point about a crown's height above it, so trunks stay off roads and
  // water and crowns do not hang over them. Up to 2r below the map is allowed because a tree there
  // still shows its crown. Layout image rectangles, grown by 0.6r, are kept clear as well.
  bool Clear(float x, float y, float r) const {
    if (x < -r || y < -r || x > ToF(w_) + r || y > ToF(h_) + 2 * r) return false;
    if (RoadDistance(x, y) < r * 0.8f + 3 || RoadDistance(x, y - r) < r + 2) return false;
    if (WaterDistance(x, y) < r * 0.6f + 2 || WaterDistance(x, y - r) < r * 0.6f) return false;
    for (const auto& [name, rect] : layout_.images)
      if (Inside(rect, x, y - r * 0.7f, r * 0.6f)) return false;
    return true;
  }

  // Scatter's seed is fixed, so the same layout always gives the same trees. Every grid node draws
  // its six values before any test can reject it. A tree rejected in one place therefore does not
  // shift the random values used by every tree after it.
  void PlaceTrees() {
    Scatter scatter(0x7EE5);
    // The woods: a jittered grid of trees filling each forest, thinning at the edge.
    for (const auto& forest : layout_.terrain.forests) {
      const auto outline = forest.outline.empty() ? std::vector<Vec2>{} : SmoothOutline(forest.outline, 2);
      float x0 = kFar, y0 = kFar, x1 = -kFar, y1 = -kFar;
      for (const Vec2& p : outline) x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
      for (const auto& c : forest.circles) {
        x0 = std::min(x0, ToF(c.x - c.r)), y0 = std::min(y0, ToF(c.y - c.r));
        x1 = std::max(x1, ToF(c.x + c.r)), y1 = std::max(y1, ToF(c.y + c.r));
      }
      // The bounds are clamped to just beyond the map, with more room below (40) because trees
      // there still reach up into view.
      x0 = std::max(x0, -20.0f), y0 = std::max(y0, -20.0f);
      x1 = std::min(x1, ToF(w_) + 20), y1 = std::min(y1, ToF(h_) + 40);
      constexpr float kSpacing = 11;
      for (float gy = y0; gy <= y1; gy += kSpacing)
        for (float gx = x0; gx <= x1; gx += kSpacing) {
          const float x = gx + scatter.Range(-5, 5), y = gy + scatter.Range(-5, 5);
          const float r = scatter.Range(6.5f, 10.5f), edge = scatter.Range(0, 22), kind = scatter.Unit();
          const float tone = scatter.Unit();
          float inside = kFar;
          if (!outline.empty()) inside = OutlineDistance(outline, x, y);
          for (const auto& c : forest.circles) inside = std::min(inside, std::hypot(x - ToF(c.x), y - ToF(c.y)) - ToF(c.r));
          // `inside` is negative within the forest. A tree is kept when inside ≤ 6 - edge, with
          // edge drawn at random in 0..22, so the forest thins toward its border. Example: a point
          // 3 units inside (-3) is kept only when edge ≤ 9.
          if (inside > -edge + 6) continue;
          if (!Clear(x, y, r)) continue;
          // The share of pines is about 85% in pine woods, 35% in mixed woods, and 5% otherwise.
          const bool pine = forest.kind == ForestKind::Pine ? kind < 0.85f
                            : forest.kind == ForestKind::Mixed ? kind < 0.35f
                                                               : kind < 0.05f;
          trees_.push_back({{x, y}, pine ? r * 0.9f : r, pine, tone});
        }
    }
    // Lone trees and copses over the open country, where the land is wilder.
    for (float gy = 10; gy < ToF(h_); gy += 34)
      for (float gx = 10; gx < ToF(w_); gx += 34) {
        const float x = gx + scatter.Range(-14, 14), y = gy + scatter.Range(-14, 14);
        const float r = scatter.Range(5.5f, 9.0f), roll = scatter.Unit(), kind = scatter.Unit(), tone = scatter.Unit();
        const float wild = Fractal(x / 160, y / 160, 3, 61);
        // Even where the land is wildest, at most 59% of nodes grow a tree (0.55 + 0.04). In tame
        // land 4% still do.
        if (roll > SmoothStep(0.5f, 0.75f, wild) * 0.55f + 0.04f) continue;
        if (!Clear(x, y, r + 3)) continue;
        trees_.push_back({{x, y}, r, kind < 0.2f, tone});
      }
    // Sorted by foot y, with x breaking ties, so nearer trees are drawn over those behind them and
    // the order stays the same every run.
    std::sort(trees_.begin(), trees_.end(), [](const Tree& a, const Tree& b) {
      return a.base.y != b.base.y ? a.base.y < b.base.y : a.base.x < b.base.x;
    });
    // How thickly each part of the land is wooded, for the forest floor.
    for (const Tree& t : trees_) {
      const int gx = static_cast<int>(t.base.x) / woods_.Step(), gy = static_cast<int>(t.base.y - t.r * 0.4f) / woods_.Step();
      for (int j = -3; j <= 3; ++j)
        for (int i = -3; i <= 3; ++i) {
          const int cx = gx + i, cy = gy + j;
          if (cx < 0 || cy < 0 || cx >= woods_.W() || cy >= woods_.H()) continue;
          const float d2 = ToF(i * i + j * j) * ToF(woods_.Step() * woods_.Step());
          const float reach = t.r * 1.6f;
          if (d2 < reach * reach) woods_.At(cx, cy) += 0.35f * (1 - d2 / (reach * reach));
        }
    }
  }

  // A tree painted once and pressed onto the map wherever one like it stands.
  struct Stamp {
    int left = 0, top = 0;  // where the stamp's corner lies from the tree's foot
    int w = 0, h = 0;
    std::vector<float> rgba;  // premultiplied
  };

  // The box is sized so a crown and its shadow fit around the foot. Example: r = 8 gives left -19,
  // top -27, and a 42 x 37 stamp. Passing the foot at (-left, -top) means a drawing at the foot
  // lands in the stamp's right place.
  template <typename Draw>
  static Stamp MakeStamp(float r, Draw draw) {
    Stamp stamp;
    stamp.left = -static_cast<int>(std::ceil(2 * r + 3));
    stamp.top = -static_cast<int>(std::ceil(3 * r + 3));
    stamp.w = static_cast<int>(std::ceil(4.4f * r + 6));
    stamp.h = static_cast<int>(std::ceil(3.8f * r + 6));
    Canvas canvas(stamp.w, stamp.h);
    draw(canvas, Vec2{ToF(-stamp.left), ToF(-stamp.top)});
    const float* data = canvas.Data();
    stamp.rgba.assign(data, data + Cell(0, stamp.h, stamp.w) * 4);
    return stamp;
  }

  // Blends the premultiplied stamp source-over onto the canvas, clipping it to the map. The foot
  // is rounded, so identical trees line up on whole pixels.
  void Press(const Stamp& stamp, Vec2 foot) {
    const int fx = static_cast<int>(std::lround(foot.x)) + stamp.left;
    const int fy = static_cast<int>(std::lround(foot.y)) + stamp.top;
    float* data = canvas_.Data();
    for (int y = std::max(0, -fy); y < stamp.h && fy + y < h_; ++y)
      for (int x = std::max(0, -fx); x < stamp.w && fx + x < w_; ++x) {
        const float* s = &stamp.rgba[Cell(x, y, stamp.w) * 4];
        if (s[3] <= 0) continue;
        float* d = data + Cell(fx + x, fy + y, w_) * 4;
        const float keep = 1 - s[3];
        d[0] = s[0] + d[0] * keep, d[1] = s[1] + d[1] * keep, d[2] = s[2] + d[2] * keep, d[3] = s[3] + d[3] * keep;
      }
  }

  // Stamps are cached by size: a tree's radius rounded to quarter units. Crowns are also keyed by
  // shade 0..3 and kind. Example: r = 7.3 gives size key 29, drawn at r = 7.25. A tone of 0.6
  // gives shade 2, drawn at tone 0.625, and the crown key is (29 * 4 + 2) * 2 + pine. Pressing
  // every shadow first keeps any shadow from falling across a neighbour's crown.
  void PaintTrees() {
    // Trees come in sizes a quarter unit apart and in four shades of green.
    const auto size = [](const Tree& t) { return static_cast<int>(std::lround(t.r * 4)); };
    std::map<int, Stamp> shadows, crowns;
    // Every shadow first, then the crowns from the back forward.
    for (const Tree& t : trees_) {
      const int key = size(t);
      auto it = shadows.find(key);
      if (it == shadows.end()) {
        const float r = ToF(key) / 4;
        it = shadows.emplace(key, MakeStamp(r, [r](Canvas& c, Vec2 foot) {
          c.FillEllipse(foot + Vec2{r * 0.7f, -r * 0.05f}, r * 1.25f, r * 0.55f, Rgb(0x22301A, 0.32f));
        })).first;
      }
      Press(it->second, t.base);
    }
    for (const Tree& t : trees_) {
      const int shade = std::min(3, static_cast<int>(t.tone * 4));
      const int key = (size(t) * 4 + shade) * 2 + (t.pine ? 1 : 0);
      auto it = crowns.find(key);
      if (it == crowns.end()) {
        const Tree model{{0, 0}, ToF(size(t)) / 4, t.pine, (ToF(shade) + 0.5f) / 4};
        it = crowns.emplace(key, MakeStamp(model.r, [&model](Canvas& c, Vec2 foot) {
          Tree placed = model;
          placed.base = foot;
          placed.pine ? Pine(c, placed) : Broadleaf(c, placed);
        })).first;
      }
      Press(it->second, t.base);
    }
  }

  // A dark outline is drawn first: three lobes at 0.7r, then the same lobes at 0.6r in a gradient
  // body, leaving a dark rim. A pale spot at the upper left follows the map's light.
  static void Broadleaf(Canvas& canvas, const Tree& t) {
    const float r = t.r;
    const Vec2 c = t.base + Vec2{0, -r * 0.95f};
    canvas.FillRect(t.base.x - 1.2f, t.base.y - r * 0.8f, t.base.x + 1.2f, t.base.y + 0.5f, Rgb(0x4E3A24));
    const Color dark = Mix(Rgb(0x445F27), Rgb(0x56702C), t.tone);
    const Color mid = Mix(Rgb(0x5E8133), Rgb(0x7A8F3A), t.tone);
    const Color light = Mix(Rgb(0x8DAA4E), Rgb(0xA8B25A), t.tone);
    const Vec2 lobes[3] = {{-0.42f, 0.12f}, {0.42f, 0.14f}, {0.0f, -0.35f}};
    for (const Vec2& l : lobes) canvas.FillCircle(c + l * r, r * 0.7f, Rgb(0x2C3D1C));
    const Paint body = Paint::Linear(c + Vec2{-r, -r}, mid, c + Vec2{r, r}, dark);
    for (const Vec2& l : lobes) canvas.FillCircle(c + l * r, r * 0.6f, body);
    canvas.FillCircle(c + Vec2{-0.28f * r, -0.4f * r}, r * 0.36f, WithAlpha(light, 0.8f));
  }

  // A dark triangle behind the crown forms the outline. Three tiers are laid over it from the top
  // down, each wider (0.45r, 0.65r, 0.85r) and reaching lower than the last.
  static void Pine(Canvas& canvas, const Tree& t) {
    const float r = t.r;
    const Vec2 b = t.base;
    const Color dark = Mix(Rgb(0x2F4A2C), Rgb(0x3A5530), t.tone);
    const Color light = Mix(Rgb(0x557A45), Rgb(0x628348), t.tone);
    canvas.FillRect(b.x - 1, b.y - r * 0.5f, b.x + 1, b.y + 0.5f, Rgb(0x4A3522));
    const float top = b.y - r * 2.6f;
    canvas.FillPolygon({{b.x, top - 1.2f}, {b.x + r * 0.85f + 1, b.y - r * 0.35f}, {b.x - r * 0.85f - 1, b.y - r * 0.35f}},
                       Rgb(0x223420));
    for (int tier = 0; tier < 3; ++tier) {
      const float ty = top + ToF(tier) * r * 0.55f;
      const float wide = r * (0.45f + 0.2f * ToF(tier));
      const float foot = b.y - r * 0.35f - ToF(2 - tier) * r * 0.45f;
      canvas.FillPolygon({{b.x, ty}, {b.x + wide, foot}, {b.x - wide, foot}},
                         Paint::Linear({b.x - wide, ty}, light, {b.x + wide, foot}, dark));
    }
  }

  // Crags and boulders on the rocky heights, drawn as a mapmaker would.
  void PaintStones() {
    struct Crag {
      Vec2 foot;
      float size;
      std::uint32_t shape;
    };
    std::vector<Crag> crags;
    Scatter scatter(0x570E);
    for (float gy = 0; gy < ToF(h_); gy += 13)
      for (float gx = 0; gx < ToF(w_); gx += 13) {
        const float x = gx + scatter.Range(0, 13), y = gy + scatter.Range(0, 13);
        const float size = scatter.Range(3.5f, 9.0f), roll = scatter.Unit();
        const std::uint32_t shape = scatter.Next();
        const float rock = rocky_.Sample(x, y);
        if (roll > rock * 0.75f) continue;
        if (!Clear(x, y, size + 2)) continue;
        crags.push_back({{x, y}, size * (0.6f + rock * 0.5f), shape});
      }
    // Sorted by foot so nearer crags overlap those behind. All shadows are drawn before any rock.
    std::sort(crags.begin(), crags.end(), [](const Crag& a, const Crag& b) { return a.foot.y < b.foot.y; });
    for (const Crag& c : crags)
      canvas_.FillEllipse(c.foot + Vec2{c.size * 0.6f, -c.size * 0.1f}, c.size * 1.3f, c.size * 0.45f,
                          Rgb(0x2E2A1E, 0.3f));
    for (const Crag& c : crags) {
      const float s = c.size, x = c.foot.x, y = c.foot.y;
      const auto jitter = [&](int k) { return (ToF((c.shape >> (k * 4)) & 15u) / 15.0f - 0.5f) * 0.4f * s; };
      const Vec2 peak{x - 0.1f * s + jitter(0), y - (1.2f + 0.4f * ToF(c.shape & 3u)) * s};
      const Vec2 left{x - s, y}, right{x + s, y};
      const Vec2 shoulderL{x - 0.7f * s + jitter(1), y - 0.7f * s + jitter(2)};
      const Vec2 shoulderR{x + 0.6f * s + jitter(3), y - 0.6f * s + jitter(4)};
      const Vec2 rock[] = {left, shoulderL, peak, shoulderR, right};
      // The outline is stroked before the fill, so the fill covers its inner half and leaves a
      // thinner ink edge.
      canvas_.StrokePolyline(rock, 1.6f, Rgb(0x3E3628), true);
      canvas_.FillPolygon(rock, Paint::Linear(peak, Rgb(0xD2C7AA), {x, y}, Rgb(0xA29679)));
      // The face turned from the light.
      const Vec2 shadow[] = {peak, shoulderR, right, {x + 0.1f * s, y}};
      canvas_.FillPolygon(shadow, Rgb(0x6F6450, 0.75f));
    }
  }

  // Old paper: a warm wash, fibres, and edges darkened by the years.
  void FinishPaper() {
    constexpr int kTile = 256;
    std::vector<float> fibre(Cell(0, kTile, kTile));
    for (int y = 0; y < kTile; ++y)
      for (int x = 0; x < kTile; ++x)
        fibre[Cell(x, y, kTile)] = 0.94f + 0.1f * (Fractal(ToF(x) / 4, ToF(y) / 16, 3, 81, 64) * 0.5f +
                                                   Fractal(ToF(x) / 16, ToF(y) / 16, 3, 82, 16) * 0.5f);
    // The darkening toward the edges, row by row and column by column.
    std::vector<float> across(static_cast<std::size_t>(w_)), down(static_cast<std::size_t>(h_));
    for (int x = 0; x < w_; ++x) {
      const float d = std::fabs(ToF(x) - ToF(w_) / 2) / (ToF(w_) / 2);
      across[static_cast<std::size_t>(x)] = d * d;
    }
    for (int y = 0; y < h_; ++y) {
      const float d = std::fabs(ToF(y) - ToF(h_) / 2) / (ToF(h_) / 2);
      down[static_cast<std::size_t>(y)] = d * d;
    }
    const Color wash{0.8f + palette::kPaper.r * 0.2f, 0.8f + palette::kPaper.g * 0.2f, 0.8f + palette::kPaper.b * 0.2f};
    const Color ink = palette::kInk;
    float* data = canvas_.Data();
    ParallelRows(h_, [&](int first, int last) {
    for (int y = first; y < last; ++y) {
      const float* fibreRow = &fibre[Cell(0, y % kTile, kTile)];
      for (int x = 0; x < w_; ++x) {
        float* p = data + Cell(x, y, w_) * 4;
        const float r2 = across[static_cast<std::size_t>(x)] + down[static_cast<std::size_t>(y)];
        const float edge = SmoothStep(0.36f, 2.1f, r2);
        const float light = fibreRow[x % kTile] * (1 - edge * 0.28f);
        const float toInk = edge * 0.12f;
        p[0] = Clamp01(Lerp(p[0] * wash.r * light, ink.r, toInk));
        p[1] = Clamp01(Lerp(p[1] * wash.g * light, ink.g, toInk));
        p[2] = Clamp01(Lerp(p[2] * wash.b * light, ink.b, toInk));
      }
    }
    });
  }

  // Held by reference, so the layout must outlive the painter. PaintCountyMap keeps it alive for
  // the whole of Run.
  const MapLayout& layout_;
  int w_, h_;
  Canvas canvas_;
  // Per-pixel fields indexed by Cell: distance to the shore, signed distance to the road edge,
  // distance to the road's centre, the road's half width, and distance along the road.
  std::vector<float> water_, road_, roadCentre_, roadHalf_, roadAlong_;
  Grid height_, shade_, rocky_, meadow_, dry_, patch_, bank_, ripple_, glint_, woods_, red_, green_, blue_;
  std::vector<RoadPath> roads_;
  std::vector<Tree> trees_;
};

}  // namespace

// Returns an empty line when either waypoint has no image in the layout. Roads relies on this to
// leave out pairs that are not on the map.
std::vector<Vec2> RoadCentreLine(const MapLayout& layout, int from, int to) {
  if (!layout.images.contains(WaypointImageName(from)) || !layout.images.contains(WaypointImageName(to))) return {};
  return CurvedRoad(ToVec(layout.WaypointCentre(from)), ToVec(layout.WaypointCentre(to)), from, to);
}

// A layout with no area gives an empty image without constructing the painter.
Image PaintCountyMap(const MapLayout& layout) {
  if (layout.width <= 0 || layout.height <= 0) return {};
  return CountyPainter(layout).Run();
}

}  // namespace liege::art
