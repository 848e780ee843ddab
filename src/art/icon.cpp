#include "art/icon.hpp"

#include <algorithm>
#include <vector>

#include "art/canvas.hpp"
#include "art/sprites.hpp"

namespace liege::art {
namespace {

// The shield's outline in a 100 x 100 box: a flat top, straight sides down to
// the middle, then curves meeting in a point at the bottom (a heater shield).
std::vector<Vec2> Shield(float scale, float inset) {
  const float top = 4 + inset, left = 8 + inset, right = 92 - inset, waist = 46, bottom = 97 - inset * 1.4f;
  std::vector<Vec2> points{{left, top}, {right, top}, {right, waist}};
  // Quadratic curves from each side's waist to the point, bowed outwards.
  constexpr int kSteps = 20;
  const auto curve = [&](float side, float t) {
    const Vec2 from{side, waist}, bend{side, waist + (bottom - waist) * 0.62f}, to{50, bottom};
    const float u = 1 - t;
    return Vec2{u * u * from.x + 2 * u * t * bend.x + t * t * to.x, u * u * from.y + 2 * u * t * bend.y + t * t * to.y};
  };
  for (int i = 1; i <= kSteps; ++i) points.push_back(curve(right, static_cast<float>(i) / kSteps));
  for (int i = kSteps - 1; i >= 1; --i) points.push_back(curve(left, static_cast<float>(i) / kSteps));
  points.push_back({left, waist});
  for (Vec2& p : points) p = p * scale;
  return points;
}

}  // namespace

Image PaintIcon(int size) {
  size = std::clamp(size, 16, 1024);
  const float s = static_cast<float>(size) / 100.0f;
  Canvas canvas(size, size);
  // The rim, then the field with light from the upper left.
  canvas.FillPolygon(Shield(s, 0), Paint::Linear({0, 0}, Rgb(0xE8C76A), {0, 100 * s}, Rgb(0x9A7430)));
  canvas.FillPolygon(Shield(s, 5), Paint::Linear({20 * s, 10 * s}, Rgb(0x3F7A3A), {80 * s, 95 * s}, Rgb(0x1F4A22)));
  canvas.StrokePolyline(Shield(s, 0), std::max(1.0f, 1.2f * s), Rgb(0x4A3518), true);
  // The castle stands in the middle of the field.
  const int w = static_cast<int>(66 * s), h = static_cast<int>(54 * s);
  if (w > 4 && h > 4) {
    const Image castle = PaintSprite("seat.castle", w, h);
    const int x0 = (size - castle.width) / 2, y0 = static_cast<int>(18 * s);
    for (int y = 0; y < castle.height; ++y)
      for (int x = 0; x < castle.width; ++x) {
        const Color c = Unpack(castle.At(x, y));
        if (c.a > 0) canvas.Blend(x0 + x, y0 + y, c);
      }
  }
  return canvas.ToImage();
}

}  // namespace liege::art
