// A small painting surface with anti-aliased shapes: filled circles, ellipses and
// polygons, thick lines, with solid colours or linear gradients. Shapes are
// blended over what is already painted, so a picture is built back to front.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "art/image.hpp"

namespace liege::art {

// A colour with straight alpha, each part 0..1.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;
};

// 0xRRGGBB as written in a palette.
constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
  return {static_cast<float>((hex >> 16) & 0xFFu) / 255.0f, static_cast<float>((hex >> 8) & 0xFFu) / 255.0f,
          static_cast<float>(hex & 0xFFu) / 255.0f, alpha};
}
constexpr Color kClear{0, 0, 0, 0};

Color Mix(Color from, Color to, float t);
// Lighter (factor above 1) or darker (below 1); alpha is kept.
Color Shade(Color c, float factor);
Color WithAlpha(Color c, float alpha);

std::uint32_t Pack(Color c);
Color Unpack(std::uint32_t pixel);

struct Vec2 {
  float x = 0, y = 0;
};
inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }

// What a shape is filled with: one colour, or a gradient from `from` at `start`
// to `to` at `end` (constant beyond both ends).
struct Paint {
  Color from;
  Color to;
  Vec2 start, end;
  bool gradient = false;

  Paint(Color solid) : from(solid), to(solid) {}  // NOLINT: a colour is a paint
  static Paint Linear(Vec2 start, Color from, Vec2 end, Color to) {
    Paint p(from);
    p.to = to, p.start = start, p.end = end, p.gradient = true;
    return p;
  }
  Color At(float x, float y) const;
};

class Canvas {
 public:
  Canvas(int width, int height, Color fill = kClear);

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Blends `c` over pixel (x, y) with the given coverage (0..1); outside pixels are ignored.
  void Blend(int x, int y, Color c, float coverage = 1);
  // Replaces a pixel.
  void Set(int x, int y, Color c);
  Color Get(int x, int y) const;

  void FillCircle(Vec2 centre, float radius, const Paint& paint);
  void FillEllipse(Vec2 centre, float rx, float ry, const Paint& paint);
  void FillRect(float x0, float y0, float x1, float y1, const Paint& paint);
  // Any simple or self-crossing polygon (non-zero winding).
  void FillPolygon(std::span<const Vec2> points, const Paint& paint);
  void FillPolygon(std::initializer_list<Vec2> points, const Paint& paint) {
    FillPolygon(std::span<const Vec2>(points.begin(), points.size()), paint);
  }
  // A line of the given width with round ends; a polyline joins its pieces
  // smoothly and is painted once, so a translucent line does not darken at joints.
  void StrokeLine(Vec2 a, Vec2 b, float width, const Paint& paint);
  void StrokePolyline(std::span<const Vec2> points, float width, const Paint& paint, bool closed = false);
  void StrokePolyline(std::initializer_list<Vec2> points, float width, const Paint& paint, bool closed = false) {
    StrokePolyline(std::span<const Vec2>(points.begin(), points.size()), width, paint, closed);
  }
  void StrokeCircle(Vec2 centre, float radius, float width, const Paint& paint);

  Image ToImage() const;

  // Raw premultiplied RGBA, four floats per pixel, for painters that work pixel by pixel.
  float* Data() { return data_.data(); }

 private:
  // Blends `paint` over the pixels of a coverage mask covering [x0, x0 + w) x [y0, y0 + h).
  void ApplyMask(int x0, int y0, int w, int h, const std::vector<float>& mask, const Paint& paint);

  int width_, height_;
  std::vector<float> data_;
};

}  // namespace liege::art
