#include "art/frontend_art.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/noise.hpp"
#include "art/paint_kit.hpp"

namespace liege::art {
namespace {

// The scenes are laid out on the game's stage and stretched to the canvas.
constexpr float kW = 1024, kH = 768;
constexpr float kHorizon = 470;

enum class Hour { Dusk, Dawn, Night };

struct Sky {
  Color top, horizon, light, hills, land, veil;
};

Sky SkyOf(Hour hour) {
  switch (hour) {
    case Hour::Dawn:
      return {Rgb(0x7FA6CF), Rgb(0xF4DDA6), Rgb(0xFFF1C4), Rgb(0x8C9BB0), Rgb(0x84A04C), Rgb(0xFFF3D0, 0.08f)};
    case Hour::Night:
      return {Rgb(0x0B1029), Rgb(0x34395E), Rgb(0xE9ECF2), Rgb(0x2E3450), Rgb(0x3C4F34), Rgb(0x0E1430, 0.5f)};
    case Hour::Dusk: break;
  }
  return {Rgb(0x2C2E58), Rgb(0xEDA45A), Rgb(0xFFD98A), Rgb(0x6A5874), Rgb(0x6F8A3E), Rgb(0xE08A3C, 0.12f)};
}

// A ridge line across the whole picture: gentle waves from a seed.
std::vector<Vec2> Ridge(float base, float height, std::uint32_t seed, float bottom) {
  std::vector<Vec2> points;
  for (int i = 0; i <= 64; ++i) {
    const float x = kW * static_cast<float>(i) / 64;
    const float wave = Fractal(x / 170, 0.5f, 3, seed);
    points.push_back({x, base - height * wave});
  }
  points.push_back({kW, bottom});
  points.push_back({0, bottom});
  return points;
}

void Heavens(Pen& p, Hour hour, const Sky& sky) {
  p.Rect(0, 0, kW, kHorizon + 40, p.Grad(0, 0, sky.top, 0, kHorizon, sky.horizon), false);
  if (hour == Hour::Night) {
    // Stars, fewer towards the horizon, and the moon with its halo.
    for (int i = 0; i < 140; ++i) {
      const float x = HashUnit(i, 1, 71) * kW, y = HashUnit(i, 2, 71) * kHorizon * 0.8f;
      const float r = 0.6f + HashUnit(i, 3, 71) * 1.3f;
      p.Circle(x, y, r, WithAlpha(sky.light, 0.5f + 0.5f * (1 - y / kHorizon)), false);
    }
    for (int k = 5; k >= 1; --k) p.Circle(812, 132, 34.0f + static_cast<float>(k) * 14, WithAlpha(sky.light, 0.05f), false);
    p.Circle(812, 132, 34, sky.light, false);
    p.Circle(802, 124, 7, WithAlpha(Rgb(0xB8BCC8), 0.6f), false);
    p.Circle(822, 144, 5, WithAlpha(Rgb(0xB8BCC8), 0.5f), false);
    return;
  }
  // The sun low over the hills, in its glow.
  const float sx = hour == Hour::Dusk ? 790.0f : 236.0f, sy = hour == Hour::Dusk ? 430.0f : 400.0f;
  for (int k = 8; k >= 1; --k)
    p.Circle(sx, sy, 46.0f + static_cast<float>(k) * 26, WithAlpha(sky.light, 0.06f), false);
  p.Circle(sx, sy, 46, WithAlpha(sky.light, 0.95f), false);
  // Long thin clouds lit from below.
  for (int i = 0; i < 7; ++i) {
    const float x = HashUnit(i, 4, 13) * kW, y = 70 + HashUnit(i, 5, 13) * 260;
    const float w = 90 + HashUnit(i, 6, 13) * 160;
    p.Ellipse(x, y, w, 9 + HashUnit(i, 7, 13) * 8, WithAlpha(Mix(sky.light, sky.top, 0.35f), 0.35f), false);
    p.Ellipse(x + w * 0.2f, y + 4, w * 0.7f, 5, WithAlpha(sky.light, 0.35f), false);
  }
  // Birds homing.
  for (int i = 0; i < 5; ++i) {
    const float x = 120 + static_cast<float>(i) * 34 + HashUnit(i, 8, 5) * 20, y = 330 + HashUnit(i, 9, 5) * 40;
    p.Stroke({{x - 7, y - 3}, {x, y + 1}, {x + 7, y - 3}}, 1.6f, Rgb(0x2A2230, 0.8f));
  }
}

// The castle on its hill: curtain walls between towers, the keep behind,
// banners in the lord's colours.
void Castle(Pen& p, float cx, float ground) {
  Tower(p, cx + 20, ground - 40, 70, 118, 1, ink::kSlate);  // the keep
  Wall(p, cx - 150, ground, cx - 40, ground - 6, 52);
  Wall(p, cx - 40, ground - 6, cx + 90, ground - 2, 52);
  Wall(p, cx + 90, ground - 2, cx + 170, ground + 2, 46);
  Tower(p, cx - 150, ground + 4, 40, 96, 0);
  Tower(p, cx - 40, ground - 2, 46, 110, 1, ink::kSlate);
  Tower(p, cx + 90, ground + 2, 44, 100, 0);
  Tower(p, cx + 170, ground + 6, 36, 84, 1);
  // The gate.
  p.Shape({{cx + 14, ground}, {cx + 14, ground - 26}, {cx + 26, ground - 36}, {cx + 38, ground - 26}, {cx + 38, ground}},
          ink::kDoor);
  Banner(p, cx + 20, ground - 158, 40, ink::kPlayer);
  Banner(p, cx - 40, ground - 122, 34, ink::kGold);
  Banner(p, cx + 170, ground - 94, 30, ink::kPlayer);
}

void Scene(Canvas& canvas, Hour hour) {
  Pen p(canvas, kW, kH, true);
  const Sky sky = SkyOf(hour);
  Heavens(p, hour, sky);

  // Far hills in the haze, then the nearer ones.
  Poly(p, Ridge(kHorizon - 10, 60, 3, kH), p.Grad(0, kHorizon - 80, Mix(sky.hills, sky.horizon, 0.35f), 0, kHorizon, sky.hills),
       false);
  Poly(p, Ridge(kHorizon + 40, 50, 9, kH), p.Grad(0, kHorizon - 20, Mix(sky.land, sky.hills, 0.55f), 0, kHorizon + 60,
                                                  Shade(sky.land, 0.8f)), false);

  // The castle's hill, rising to the right of the middle.
  std::vector<Vec2> hill;
  for (int i = 0; i <= 40; ++i) {
    const float t = static_cast<float>(i) / 40;
    const float x = 380 + t * 644;
    const float rise = std::exp(-std::pow((x - 690) / 190, 2.0f));
    hill.push_back({x, kHorizon + 90 - 120 * rise});
  }
  hill.push_back({kW, kH});
  hill.push_back({380, kH});
  Poly(p, hill, p.Grad(0, kHorizon - 40, Shade(sky.land, 1.05f), 0, kHorizon + 120, Shade(sky.land, 0.7f)));
  Castle(p, 700, kHorizon - 26);

  // The fields below: strips of tilled earth and crops.
  for (int i = 0; i < 6; ++i) {
    const float y0 = kHorizon + 110 + static_cast<float>(i) * 16;
    const Color strip = i % 2 == 0 ? Mix(ink::kThatch, sky.land, 0.4f) : Mix(ink::kSoil, sky.land, 0.35f);
    p.Fill({{40.0f + static_cast<float>(i) * 6, y0}, {470.0f - static_cast<float>(i) * 4, y0 - 10},
            {480.0f - static_cast<float>(i) * 4, y0 + 6}, {30.0f + static_cast<float>(i) * 6, y0 + 16}},
           strip);
  }
  // The near land and the road up to the gate.
  Poly(p, Ridge(kHorizon + 200, 40, 21, kH), p.Grad(0, kHorizon + 150, Shade(sky.land, 0.95f), 0, kH, Shade(sky.land, 0.55f)));
  p.Fill({{470, kH}, {590, kH}, {650, kHorizon + 170}, {700, kHorizon + 60}, {716, kHorizon - 26}, {700, kHorizon - 26},
          {672, kHorizon + 60}, {600, kHorizon + 170}},
         WithAlpha(Mix(ink::kSoil, ink::kWall, 0.45f), 0.9f));

  // The village by the road.
  const bool lit = hour != Hour::Dawn;
  House(p, 180, kHorizon + 176, 58, 30, 30, 26, ink::kWall, ink::kThatch, lit);
  House(p, 262, kHorizon + 190, 64, 34, 34, 28, ink::kWall, ink::kTile, lit);
  House(p, 348, kHorizon + 172, 50, 28, 28, 24, ink::kWallShade, ink::kThatchDark, lit);
  House(p, 118, kHorizon + 200, 54, 30, 28, 24, ink::kWallShade, ink::kTile, lit);
  if (hour != Hour::Night) Smoke(p, 290, kHorizon + 110, 16);

  // Trees along both edges, larger the nearer they stand.
  for (int i = 0; i < 9; ++i) {
    const float left = HashUnit(i, 10, 31) < 0.5f ? 1.0f : 0.0f;
    const float x = left > 0 ? 20 + HashUnit(i, 11, 31) * 110 : kW - 20 - HashUnit(i, 11, 31) * 120;
    const float y = kHorizon + 150 + HashUnit(i, 12, 31) * 130;
    SmallTree(p, x, y, 16 + (y - kHorizon - 150) * 0.14f);
  }
  for (int i = 0; i < 40; ++i)
    Tuft(p, HashUnit(i, 13, 41) * kW, kHorizon + 230 + HashUnit(i, 14, 41) * 60, 5 + HashUnit(i, 15, 41) * 4);

  // The light of the hour over everything.
  p.Rect(0, 0, kW, kH, sky.veil, false);
  // A dark edge draws the eye to the middle.
  p.Rect(0, kH - 90, kW, kH, p.Grad(0, kH - 90, WithAlpha(ink::kLine, 0), 0, kH, WithAlpha(ink::kLine, 0.55f)), false);
}

// ---------------------------------------------------------------------------
// The game's name in gilded capitals with serifs: L, I, E, G, E.

struct Box {
  float x0, y0, x1, y1;
};

constexpr float kTop = 14, kBottom = 134, kStem = 26, kBar = 18, kSerif = 8;

void LetterL(float x, std::vector<Box>& boxes) {
  boxes.push_back({x + 10, kTop, x + 10 + kStem, kBottom});
  boxes.push_back({x, kTop, x + 48, kTop + kSerif});
  boxes.push_back({x, kBottom - kBar, x + 88, kBottom});
  boxes.push_back({x + 80, kBottom - 36, x + 88, kBottom});
}

void LetterI(float x, std::vector<Box>& boxes) {
  boxes.push_back({x + 8, kTop, x + 8 + kStem, kBottom});
  boxes.push_back({x, kTop, x + 42, kTop + kSerif});
  boxes.push_back({x, kBottom - kSerif, x + 42, kBottom});
}

void LetterE(float x, std::vector<Box>& boxes) {
  const float mid = (kTop + kBottom) / 2;
  boxes.push_back({x + 10, kTop, x + 10 + kStem, kBottom});
  boxes.push_back({x, kTop, x + 84, kTop + 16});
  boxes.push_back({x + 76, kTop, x + 84, kTop + 32});
  boxes.push_back({x + 10, mid - 8, x + 66, mid + 8});
  boxes.push_back({x + 60, mid - 16, x + 66, mid + 16});
  boxes.push_back({x, kBottom - kBar, x + 88, kBottom});
  boxes.push_back({x + 80, kBottom - 38, x + 88, kBottom});
}

// The G: a thick ring open to the right, with its bar and spur.
void LetterG(float x, std::vector<std::vector<Vec2>>& shapes, std::vector<Box>& boxes) {
  const float cx = x + 56, cy = (kTop + kBottom) / 2;
  const float outerX = 56, outerY = 61, innerX = 32, innerY = 43;
  std::vector<Vec2> ring;
  constexpr float kFrom = 18, kTo = 318;  // degrees, with y downwards
  for (int i = 0; i <= 48; ++i) {
    const float t = (kFrom + (kTo - kFrom) * static_cast<float>(i) / 48) * kPi / 180;
    ring.push_back({cx + outerX * std::cos(t), cy + outerY * std::sin(t)});
  }
  for (int i = 48; i >= 0; --i) {
    const float t = (kFrom + (kTo - kFrom) * static_cast<float>(i) / 48) * kPi / 180;
    ring.push_back({cx + innerX * std::cos(t), cy + innerY * std::sin(t)});
  }
  shapes.push_back(ring);
  boxes.push_back({cx + 8, cy + 4, cx + outerX + 4, cy + 20});
  boxes.push_back({cx + outerX - 22, cy + 4, cx + outerX - 2, cy + outerY * 0.62f});
  // The serif at the top of the opening.
  boxes.push_back({cx + outerX * 0.72f, cy - outerY * 0.78f, cx + outerX * 0.86f, cy - outerY * 0.30f});
}

void Lettering(Canvas& canvas) {
  Pen p(canvas, 560, 160);
  std::vector<std::vector<Vec2>> shapes;
  std::vector<Box> boxes;
  float x = 30;
  LetterL(x, boxes);
  x += 88 + 22;
  LetterI(x, boxes);
  x += 42 + 22;
  LetterE(x, boxes);
  x += 88 + 22;
  LetterG(x, shapes, boxes);
  x += 116 + 20;
  LetterE(x, boxes);
  for (const Box& b : boxes) shapes.push_back({{b.x0, b.y0}, {b.x1, b.y0}, {b.x1, b.y1}, {b.x0, b.y1}});

  const auto place = [&p](const std::vector<Vec2>& shape, float dx, float dy) {
    std::vector<Vec2> points;
    for (const Vec2& v : shape) points.push_back(p.P(v.x + dx, v.y + dy));
    return points;
  };
  // A soft shadow, then the ink round every piece, then the gilt over the ink
  // inside, so the pieces of a letter join without a seam.
  for (const auto& shape : shapes) p.c.FillPolygon(place(shape, 5, 6), Rgb(0x140C06, 0.55f));
  for (const auto& shape : shapes) p.c.StrokePolyline(place(shape, 0, 0), p.S(5), Rgb(0x3A2410), true);
  const Paint gilt = p.Grad(0, kTop, ink::kGoldLight, 0, kBottom, ink::kGoldDark);
  for (const auto& shape : shapes) p.c.FillPolygon(place(shape, 0, 0), gilt);
  // A bright edge along the top of each piece.
  for (const Box& b : boxes)
    p.c.FillPolygon(place({{b.x0 + 2, b.y0 + 1}, {b.x1 - 2, b.y0 + 1}, {b.x1 - 2, b.y0 + 3}, {b.x0 + 2, b.y0 + 3}}, 0, 0),
                    Rgb(0xFFF6D0, 0.7f));

  // A gilt rule under the name with a lozenge in the middle.
  const float y = 150;
  p.Beam({60, y}, {250, y}, 2.2f, ink::kGold);
  p.Beam({310, y}, {500, y}, 2.2f, ink::kGold);
  p.Shape({{280, y - 8}, {292, y}, {280, y + 8}, {268, y}}, p.Grad(268, y - 8, ink::kGoldLight, 292, y + 8, ink::kGoldDark));
}

// A picture much wider than the stage shows a band of the scene round the
// castle and the village, at the scene's own shape, rather than a squashed whole.
void SceneBand(Canvas& canvas, Hour hour) {
  const int width = canvas.Width(), height = canvas.Height();
  const int whole = width * 3 / 4;
  if (whole <= height * 11 / 10) return Scene(canvas, hour);
  Canvas full(width, whole);
  Scene(full, hour);
  const int centre = static_cast<int>(static_cast<float>(whole) * (kHorizon - 36) / kH);
  const int top = std::clamp(centre - height / 2, 0, whole - height);
  const auto row = static_cast<std::size_t>(width) * 4;
  std::copy_n(full.Data() + static_cast<std::size_t>(top) * row, static_cast<std::size_t>(height) * row, canvas.Data());
}

}  // namespace

bool PaintFrontEndPicture(std::string_view art, Canvas& canvas) {
  if (art == "frontend.scene.dusk") SceneBand(canvas, Hour::Dusk);
  else if (art == "frontend.scene.dawn") SceneBand(canvas, Hour::Dawn);
  else if (art == "frontend.scene.night") SceneBand(canvas, Hour::Night);
  else if (art == "frontend.lettering") Lettering(canvas);
  else return false;
  return true;
}

}  // namespace liege::art
