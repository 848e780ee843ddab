// What the painters of the small pictures share: the palette, the pen that
// draws in a picture's own units, and the pieces several pictures are built of
// (houses, towers, banners, tents, little people, swords).
#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "art/canvas.hpp"

namespace liege::art {

constexpr float kPi = 3.14159265f;

// The colours of the pictures: the same warm, slightly faded world as the map.
namespace ink {
constexpr Color kLine = Rgb(0x33261A);
constexpr Color kShadow = Rgb(0x1E1A10, 0.28f);
constexpr Color kWall = Rgb(0xE2D3AE);
constexpr Color kWallShade = Rgb(0xB9A57E);
constexpr Color kTimber = Rgb(0x6E4B2C);
constexpr Color kWood = Rgb(0x9A6B3C);
constexpr Color kWoodLight = Rgb(0xC08F55);
constexpr Color kThatch = Rgb(0xC9A451);
constexpr Color kThatchDark = Rgb(0x9C7A35);
constexpr Color kTile = Rgb(0xB0533A);
constexpr Color kTileDark = Rgb(0x80392A);
constexpr Color kSlate = Rgb(0x58627A);
constexpr Color kSlateDark = Rgb(0x3D4558);
constexpr Color kStone = Rgb(0xC3BBA6);
constexpr Color kStoneDark = Rgb(0x8E8672);
constexpr Color kStoneDeep = Rgb(0x6A6352);
constexpr Color kSoil = Rgb(0x8A6440);
constexpr Color kSoilDark = Rgb(0x6A4A2E);
constexpr Color kGrass = Rgb(0x7E9A45);
constexpr Color kGrassDark = Rgb(0x5D7834);
constexpr Color kGold = Rgb(0xE2B43C);
constexpr Color kGoldDark = Rgb(0xA87A1E);
constexpr Color kGoldLight = Rgb(0xF7E08A);
constexpr Color kDoor = Rgb(0x4A3320);
constexpr Color kWindow = Rgb(0x2E2A26);
constexpr Color kLitWindow = Rgb(0xF2C45A);
constexpr Color kCharred = Rgb(0x3A3029);
constexpr Color kAsh = Rgb(0x8A8580);
constexpr Color kSmoke = Rgb(0x6E6A66, 0.55f);
constexpr Color kFire = Rgb(0xE8782A);
constexpr Color kFlame = Rgb(0xF7C948);
constexpr Color kCloth = Rgb(0xE8DDC0);
constexpr Color kClothShade = Rgb(0xBFAF8A);
constexpr Color kPlayer = Rgb(0x3E8A3A);
constexpr Color kRival1 = Rgb(0xB8342A);
constexpr Color kRival2 = Rgb(0x6E3E9A);
constexpr Color kOutlaw = Rgb(0x262322);
constexpr Color kRebels = Rgb(0xC7772A);
constexpr Color kAllies = Rgb(0x3A62B4);
}  // namespace ink

// Draws in a design box of its own units, placed on the canvas: fitted (the box
// keeps its shape, centred and standing on the bottom edge) or stretched over
// the whole canvas (fields, which fill their place whatever its shape).
class Pen {
 public:
  Pen(Canvas& canvas, float designW, float designH, bool stretch = false) : c(canvas) {
    const float w = static_cast<float>(canvas.Width()), h = static_cast<float>(canvas.Height());
    if (stretch) {
      sx_ = w / designW, sy_ = h / designH;
    } else {
      sx_ = sy_ = std::min(w / designW, h / designH);
      ox_ = (w - designW * sx_) / 2;
      oy_ = h - designH * sy_;
    }
    line_ = std::clamp(std::min(sx_, sy_) * 1.1f, 0.8f, 2.2f);
  }

  Vec2 P(float x, float y) const { return {ox_ + x * sx_, oy_ + y * sy_}; }
  // How many design units `pixels` pixels make across and down.
  float UnitsX(float pixels) const { return pixels / sx_; }
  float UnitsY(float pixels) const { return pixels / sy_; }
  Vec2 P(Vec2 v) const { return P(v.x, v.y); }
  float S(float length) const { return length * std::min(sx_, sy_); }
  float Line() const { return line_; }

  Paint Grad(float x0, float y0, Color from, float x1, float y1, Color to) const {
    return Paint::Linear(P(x0, y0), from, P(x1, y1), to);
  }

  // A filled shape with the ink outline that makes it read at any size.
  void Shape(std::initializer_list<Vec2> design, const Paint& fill, bool outline = true) {
    std::vector<Vec2> points;
    for (const Vec2& v : design) points.push_back(P(v));
    if (outline) c.StrokePolyline(points, line_ * 1.6f, ink::kLine, true);
    c.FillPolygon(points, fill);
  }
  void Fill(std::initializer_list<Vec2> design, const Paint& fill) { Shape(design, fill, false); }
  void Rect(float x0, float y0, float x1, float y1, const Paint& fill, bool outline = true) {
    Shape({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, fill, outline);
  }
  void Circle(float x, float y, float r, const Paint& fill, bool outline = true) {
    if (outline) c.FillCircle(P(x, y), S(r) + line_ * 0.8f, ink::kLine);
    c.FillCircle(P(x, y), S(r), fill);
  }
  void Ellipse(float x, float y, float rx, float ry, const Paint& fill, bool outline = true) {
    if (outline) c.FillEllipse(P(x, y), rx * sx_ + line_ * 0.8f, ry * sy_ + line_ * 0.8f, ink::kLine);
    c.FillEllipse(P(x, y), rx * sx_, ry * sy_, fill);
  }
  void Stroke(std::initializer_list<Vec2> design, float width, const Paint& paint, bool closed = false) {
    std::vector<Vec2> points;
    for (const Vec2& v : design) points.push_back(P(v));
    c.StrokePolyline(points, std::max(S(width), 0.7f), paint, closed);
  }
  // An inked line: a dark line with a coloured core.
  void Beam(Vec2 a, Vec2 b, float width, Color colour) {
    Stroke({a, b}, width + line_ / std::min(sx_, sy_) * 1.4f, ink::kLine);
    Stroke({a, b}, width, colour);
  }
  // The soft shadow a thing casts on the grass, down and to the right.
  void Shadow(float x, float y, float rx, float ry) {
    c.FillEllipse(P(x + rx * 0.15f, y), rx * sx_, ry * sy_, ink::kShadow);
  }

  Canvas& c;

 private:
  float sx_ = 1, sy_ = 1, ox_ = 0, oy_ = 0, line_ = 1;
};

constexpr Color kSteel = Rgb(0xDADFE4);
constexpr Color kSteelDark = Rgb(0x7E8792);
constexpr Color kLeaf = Rgb(0x6F9A3C);

// A line through the picture to draw along: `u` runs from `a` towards `b`, `v`
// across it, both in design units. Weapons lie along one.
struct Axis {
  Vec2 o, d, n;
  Vec2 operator()(float u, float v) const { return {o.x + d.x * u + n.x * v, o.y + d.y * u + n.y * v}; }
};
inline Axis AxisFrom(Vec2 a, Vec2 b) {
  const Vec2 d = (b - a) * (1 / std::hypot(b.x - a.x, b.y - a.y));
  return {a, d, {-d.y, d.x}};
}

// A house seen from the front left; (x, y) is the front corner on the ground.
void House(Pen& p, float x, float y, float front, float side, float wall, float roof, Color walls, Color roofs,
           bool lit = false);
// A square stone tower; `roof` 0 crenellated, 1 a pointed roof, 2 none (a stump).
void Tower(Pen& p, float cx, float y, float w, float h, int roof, Color roofs = ink::kTile);
void Wall(Pen& p, float x0, float y0, float x1, float y1, float h);
void Palisade(Pen& p, float x0, float y0, float x1, float y1, float h);
// A banner on a pole standing at (x, y); the cloth waves to the right.
void Banner(Pen& p, float x, float y, float h, Color cloth);
void Tent(Pen& p, float cx, float y, float w, float h, Color cloth, Color trim);
void Campfire(Pen& p, float x, float y, float size);
void Smoke(Pen& p, float x, float y, float size);
// A little person: head, body and, if `spear`, a spear.
void Figure(Pen& p, float x, float y, float h, Color coat, bool spear = true);
void Tuft(Pen& p, float x, float y, float size);
void SmallTree(Pen& p, float x, float y, float r);
// A filled shape of any number of points, outlined in ink.
void Poly(Pen& p, const std::vector<Vec2>& design, const Paint& fill, bool outline = true);
void Polyline(Pen& p, const std::vector<Vec2>& design, float width, const Paint& paint);
// A sword along `a`, its pommel at the axis's start.
void Sword(Pen& p, const Axis& a, float length, float width, float grip, Color guard = ink::kGold);

}  // namespace liege::art
