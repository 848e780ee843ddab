/*
 * Implements the canvas on premultiplied float RGBA, four floats per pixel, where each shape
 * becomes a per-pixel coverage that is blended over the stored colour with the source-over rule.
 * Ellipses blend pixel by pixel as they are scanned. Polygons, strokes and rings first fill a
 * coverage mask over their clipped bounding box and then pass it to ApplyMask, which samples the
 * paint at each pixel centre. Colours enter with straight alpha and are multiplied by alpha on the
 * way in; Get and ToImage divide it out again.
 */
#include "art/canvas.hpp"

#include <algorithm>
#include <cmath>

namespace liege::art {
namespace {

float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// Offset of a pixel's first float, computed in size_t so large canvases do not overflow int; x=2,
// y=1, width 10 gives (10+2)*4 = 48.
std::size_t Index(int x, int y, int width) {
  return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
}

// Projects the point onto the segment and clamps t to 0..1, so beyond either end it measures to
// the end point, which is what makes stroke ends round. A zero-length segment measures to a. For
// a=(0,0), b=(10,0), p=(13,4): t=1.3 clamps to 1, the offset is (3,4), and the distance is 5.
float SegmentDistance(float px, float py, Vec2 a, Vec2 b) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float length2 = dx * dx + dy * dy;
  float t = length2 > 0 ? ((px - a.x) * dx + (py - a.y) * dy) / length2 : 0;
  t = Clamp01(t);
  const float ex = px - a.x - t * dx, ey = py - a.y - t * dy;
  return std::sqrt(ex * ex + ey * ey);
}

// Pixel bounds of a float box, clipped to the canvas.
struct Box {
  int x0, y0, x1, y1;  // x1, y1 exclusive
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
  int W() const { return x1 - x0; }
  int H() const { return y1 - y0; }
};

// Floors the start and ceils the end plus one, so partly covered edge pixels are included, then
// clips to the canvas. For 2.3..5.7 this gives x0=2 and x1=7, which is pixels 2 to 6. A shape
// wholly off the canvas yields an empty box.
Box Bounds(float fx0, float fy0, float fx1, float fy1, int width, int height) {
  Box b{static_cast<int>(std::floor(fx0)), static_cast<int>(std::floor(fy0)), static_cast<int>(std::ceil(fx1)) + 1,
        static_cast<int>(std::ceil(fy1)) + 1};
  b.x0 = std::max(b.x0, 0), b.y0 = std::max(b.y0, 0);
  b.x1 = std::min(b.x1, width), b.y1 = std::min(b.y1, height);
  return b;
}

}  // namespace

// Interpolates every part including alpha; t is not clamped, so values outside 0..1 extrapolate.
Color Mix(Color from, Color to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

// Each part is clamped after scaling, so a factor of 2 on 0.6 gives 1, not 1.2.
Color Shade(Color c, float factor) {
  return {Clamp01(c.r * factor), Clamp01(c.g * factor), Clamp01(c.b * factor), c.a};
}

Color WithAlpha(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

// Rounds each clamped part to 0..255, with red in the lowest byte and alpha in the highest; the
// colour stays straight, not premultiplied.
std::uint32_t Pack(Color c) {
  const auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(Clamp01(v) * 255.0f)); };
  return byte(c.r) | (byte(c.g) << 8) | (byte(c.b) << 16) | (byte(c.a) << 24);
}

Color Unpack(std::uint32_t pixel) {
  return {static_cast<float>(Red(pixel)) / 255.0f, static_cast<float>(Green(pixel)) / 255.0f,
          static_cast<float>(Blue(pixel)) / 255.0f, static_cast<float>(Alpha(pixel)) / 255.0f};
}

// Projects the point onto start→end and clamps, so the gradient is flat beyond both ends. With
// start (0,0), end (0,100) and y=25, t=0.25. If start equals end, the result is `from`.
Color Paint::At(float x, float y) const {
  if (!gradient) return from;
  const float dx = end.x - start.x, dy = end.y - start.y;
  const float length2 = dx * dx + dy * dy;
  const float t = length2 > 0 ? Clamp01(((x - start.x) * dx + (y - start.y) * dy) / length2) : 0;
  return Mix(from, to, t);
}

// Negative sizes become 0, which leaves an empty buffer. The fill is stored premultiplied, like
// every pixel.
Canvas::Canvas(int width, int height, Color fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      data_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4) {
  for (std::size_t i = 0; i < data_.size(); i += 4) {
    data_[i] = fill.r * fill.a;
    data_[i + 1] = fill.g * fill.a;
    data_[i + 2] = fill.b * fill.a;
    data_[i + 3] = fill.a;
  }
}

// Coverage scales the source alpha. The straight colour is multiplied by that alpha, and the old
// pixel keeps 1-a. White at coverage 0.5 over opaque black gives red 0.5 and alpha 0.5+1*0.5 = 1.
void Canvas::Blend(int x, int y, Color c, float coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const float a = Clamp01(c.a * coverage);
  if (a <= 0) return;
  float* p = &data_[Index(x, y, width_)];
  const float keep = 1 - a;
  p[0] = c.r * a + p[0] * keep;
  p[1] = c.g * a + p[1] * keep;
  p[2] = c.b * a + p[2] * keep;
  p[3] = a + p[3] * keep;
}

// Overwrites without blending, so whatever lies beneath is lost.
void Canvas::Set(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  float* p = &data_[Index(x, y, width_)];
  p[0] = c.r * c.a, p[1] = c.g * c.a, p[2] = c.b * c.a, p[3] = c.a;
}

// Divides alpha back out; a fully transparent pixel has no recoverable colour, so kClear is
// returned.
Color Canvas::Get(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return kClear;
  const float* p = &data_[Index(x, y, width_)];
  if (p[3] <= 0) return kClear;
  return {p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3]};
}

// Reads the mask row-major with width w, skips uncovered pixels and caps coverage at 1 before
// blending.
void Canvas::ApplyMask(int x0, int y0, int w, int h, const std::vector<float>& mask, const Paint& paint) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float coverage = mask[static_cast<std::size_t>(y * w + x)];
      if (coverage <= 0) continue;
      const int px = x0 + x, py = y0 + y;
      Blend(px, py, paint.At(static_cast<float>(px) + 0.5f, static_cast<float>(py) + 0.5f), std::min(coverage, 1.0f));
    }
}

void Canvas::FillCircle(Vec2 centre, float radius, const Paint& paint) { FillEllipse(centre, radius, radius, paint); }

void Canvas::FillEllipse(Vec2 centre, float rx, float ry, const Paint& paint) {
  // The !(r > 0) form rejects NaN as well as zero and negative radii.
  if (!(rx > 0) || !(ry > 0) || !std::isfinite(centre.x) || !std::isfinite(centre.y)) return;
  const Box box = Bounds(centre.x - rx - 1, centre.y - ry - 1, centre.x + rx + 1, centre.y + ry + 1, width_, height_);
  if (box.Empty()) return;
  // An ellipse never covers a pixel twice, so it is blended straight away.
  const float irx = 1 / rx, iry = 1 / ry, irx2 = irx * irx, iry2 = iry * iry;
  // At the exact centre f is near zero and the slope direction is undefined, so the steeper axis
  // slope is used.
  const float flat = 1 / std::min(rx, ry);
  for (int y = box.y0; y < box.y1; ++y) {
    const float dy = (static_cast<float>(y) + 0.5f - centre.y) * iry;
    for (int x = box.x0; x < box.x1; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f - centre.x) * irx;
      const float f2 = dx * dx + dy * dy;
      // Pixels well outside the normalised rim are skipped before the square roots.
      if (f2 > 2.5f) continue;
      const float f = std::sqrt(f2);
      // Distance to the rim in pixels: the level f - 1 divided by its slope.
      const float slope = f > 1e-6f ? std::sqrt(dx * dx * irx2 + dy * dy * iry2) / f : flat;
      // Coverage is 0.5 minus the signed distance in pixels. For a circle of radius 10 the slope
      // is 0.1; a pixel centre at 10.3 has f=1.03, so 0.03/0.1 = 0.3 and the coverage is 0.2.
      const float coverage = Clamp01(0.5f - (f - 1) / slope);
      if (coverage <= 0) continue;
      Blend(x, y, paint.gradient ? paint.At(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) : paint.from,
            coverage);
    }
  }
}

void Canvas::FillRect(float x0, float y0, float x1, float y1, const Paint& paint) {
  FillPolygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, paint);
}

// A point that is not finite abandons the whole fill, and fewer than three points paint nothing.
void Canvas::FillPolygon(std::span<const Vec2> points, const Paint& paint) {
  if (points.size() < 3) return;
  float minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
  for (const Vec2& p : points) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  const Box box = Bounds(minX, minY, maxX, maxY, width_, height_);
  if (box.Empty()) return;
  const int w = box.W();
  std::vector<float> mask(static_cast<std::size_t>(w * box.H()));
  // Five sample rows per pixel; along a row each span adds its exact overlap.
  constexpr int kRows = 5;
  struct Crossing {
    float x;
    int winding;
  };
  std::vector<Crossing> crossings;
  for (int y = box.y0; y < box.y1; ++y) {
    float* row = &mask[static_cast<std::size_t>((y - box.y0) * w)];
    for (int s = 0; s < kRows; ++s) {
      const float sy = static_cast<float>(y) + (static_cast<float>(s) + 0.5f) / kRows;
      crossings.clear();
      for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % points.size()];
        // The half-open test counts a vertex lying exactly on a sample row once and ignores
        // horizontal edges.
        if ((a.y <= sy) == (b.y <= sy)) continue;
        const float t = (sy - a.y) / (b.y - a.y);
        crossings.push_back({a.x + t * (b.x - a.x), b.y > a.y ? 1 : -1});
      }
      std::sort(crossings.begin(), crossings.end(), [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
      int winding = 0;
      // The running winding before a crossing says whether the gap to the next crossing is inside.
      // A nonzero sum counts as inside, so overlapping loops fill once.
      for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
        winding += crossings[i].winding;
        if (winding == 0) continue;
        const float xa = std::max(crossings[i].x, static_cast<float>(box.x0));
        const float xb = std::min(crossings[i + 1].x, static_cast<float>(box.x1));
        if (xb <= xa) continue;
        const int ia = static_cast<int>(std::floor(xa)), ib = static_cast<int>(std::floor(xb));
        constexpr float kWeight = 1.0f / kRows;
        if (ia == ib) {
          if (ia < box.x1) row[ia - box.x0] += (xb - xa) * kWeight;
          continue;
        }
        // A span from 2.3 to 5.6 adds 0.7/5 to pixel 2, 1/5 to pixels 3 and 4, and 0.6/5 to pixel
        // 5.
        row[ia - box.x0] += (static_cast<float>(ia + 1) - xa) * kWeight;
        for (int x = ia + 1; x < ib; ++x) row[x - box.x0] += kWeight;
        // When xb lands exactly on box.x1, ib would index one past the row; its share would be
        // zero anyway.
        if (ib < box.x1) row[ib - box.x0] += (xb - static_cast<float>(ib)) * kWeight;
      }
    }
  }
  ApplyMask(box.x0, box.y0, w, box.H(), mask, paint);
}

void Canvas::StrokeLine(Vec2 a, Vec2 b, float width, const Paint& paint) {
  const Vec2 both[2] = {a, b};
  StrokePolyline(both, width, paint);
}

void Canvas::StrokePolyline(std::span<const Vec2> points, float width, const Paint& paint, bool closed) {
  if (points.empty() || !(width > 0)) return;
  const float half = width / 2;
  float minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
  for (const Vec2& p : points) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  const Box box = Bounds(minX - half - 1, minY - half - 1, maxX + half + 1, maxY + half + 1, width_, height_);
  if (box.Empty()) return;
  const int w = box.W();
  std::vector<float> mask(static_cast<std::size_t>(w * box.H()));
  // A single point makes one zero-length piece, a round dot as wide as the line; closed adds the
  // piece from the last point back to the first.
  const std::size_t pieces = points.size() == 1 ? 1 : (closed ? points.size() : points.size() - 1);
  for (std::size_t i = 0; i < pieces; ++i) {
    const Vec2 a = points[i], b = points[(i + 1) % points.size()];
    const Box piece = Bounds(std::min(a.x, b.x) - half - 1, std::min(a.y, b.y) - half - 1,
                             std::max(a.x, b.x) + half + 1, std::max(a.y, b.y) + half + 1, width_, height_);
    for (int y = piece.y0; y < piece.y1; ++y)
      for (int x = piece.x0; x < piece.x1; ++x) {
        const float d = SegmentDistance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, a, b);
        float& m = mask[static_cast<std::size_t>((y - box.y0) * w + (x - box.x0))];
        // Taking the maximum rather than the sum is what keeps joints from being covered twice. A
        // pixel centre exactly half the width from the line gets 0.5; with width 3, d=1 gives 1
        // and d=2 gives 0.
        m = std::max(m, Clamp01(half - d + 0.5f));
      }
  }
  ApplyMask(box.x0, box.y0, w, box.H(), mask, paint);
}

void Canvas::StrokeCircle(Vec2 centre, float radius, float width, const Paint& paint) {
  const Box box = Bounds(centre.x - radius - width, centre.y - radius - width, centre.x + radius + width,
                         centre.y + radius + width, width_, height_);
  if (box.Empty()) return;
  std::vector<float> mask(static_cast<std::size_t>(box.W() * box.H()));
  for (int y = box.y0; y < box.y1; ++y)
    for (int x = box.x0; x < box.x1; ++x) {
      const float dx = static_cast<float>(x) + 0.5f - centre.x, dy = static_cast<float>(y) + 0.5f - centre.y;
      // For radius 10 and width 2, a pixel centre at 11.2 has d=1.2, giving coverage 1-1.2+0.5 =
      // 0.3.
      const float d = std::fabs(std::sqrt(dx * dx + dy * dy) - radius);
      mask[static_cast<std::size_t>((y - box.y0) * box.W() + (x - box.x0))] = Clamp01(width / 2 - d + 0.5f);
    }
  ApplyMask(box.x0, box.y0, box.W(), box.H(), mask, paint);
}

// Packs with the same byte order as Pack, rounding by adding 0.5. Transparent pixels become 0;
// opaque ones skip the division.
Image Canvas::ToImage() const {
  Image image;
  image.width = width_;
  image.height = height_;
  image.pixels.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
  const auto byte = [](float v) { return static_cast<std::uint32_t>(Clamp01(v) * 255.0f + 0.5f); };
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    const float* p = &data_[i * 4];
    const float a = p[3];
    if (a <= 0) {
      image.pixels[i] = 0;
      continue;
    }
    const float unmultiply = a >= 1 ? 1 : 1 / a;
    image.pixels[i] = byte(p[0] * unmultiply) | (byte(p[1] * unmultiply) << 8) | (byte(p[2] * unmultiply) << 16) |
                      (byte(a) << 24);
  }
  return image;
}

}  // namespace liege::art
