#include "art/army_sprites.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace liege::art {
namespace {

constexpr Color kSkin = Rgb(0xE3B98C);
constexpr Color kHose = Rgb(0x5E4A36);
constexpr Color kBoot = Rgb(0x3E2C1C);
constexpr Color kMail = Rgb(0x9AA0A6);

// The colours of the lord's three armies: all of the lord's green family, each
// its own, so that none is taken for a neighbour's blue or a rebel's orange.
constexpr std::array<Color, 3> kArmyColours{ink::kPlayer, Rgb(0x23887A), Rgb(0x8E9E2C)};

// Where a marching soldier looks: `side` -1 left, 0 straight, 1 right across the
// screen; `depth` 1 towards the viewer (his face shows), -1 away (his back), 0 across.
struct Facing {
  int side = 0, depth = 1;
};
// The facings of the map's eight walking directions, by their numbers 1..8.
constexpr std::array<Facing, 8> kFacings{{{-1, 1}, {1, 1}, {0, 1}, {0, -1}, {-1, -1}, {1, -1}, {-1, 0}, {1, 0}}};

enum class Carries { Spear, Banner };

struct Trooper {
  float x, y;      // the feet
  float h;         // head to heel
  Facing look;
  int step;        // -1 standing, else 0 left foot forward, 1 passing, 2 right foot forward
  Color coat;
  Carries carries;
  int army;        // 1..3: the pips on the banner
  int frame;       // for the banner's flutter
};

// The flag of an army on its pole, streaming from (x, top) towards `dir`.
void ArmyFlag(Pen& p, float x, float top, float size, float dir, Color cloth, int pips, int frame) {
  const float w = size, hgt = size * 0.66f;
  const float wave = frame == 0 ? 0.0f : (frame % 2 ? 0.8f : -0.6f);
  const auto X = [&](float u) { return x + dir * u; };
  p.Shape({{X(0.3f), top}, {X(w * 0.5f), top + 0.6f + wave * 0.5f}, {X(w), top - 0.2f + wave},
           {X(w * 0.82f), top + hgt * 0.5f + wave * 0.6f}, {X(w), top + hgt + wave},
           {X(w * 0.5f), top + hgt + 0.4f + wave * 0.5f}, {X(0.3f), top + hgt}},
          p.Grad(X(0), top, Shade(cloth, 1.25f), X(w), top + hgt, Shade(cloth, 0.75f)));
  for (int k = 0; k < pips; ++k) {
    const float u = w * (0.28f + 0.2f * static_cast<float>(k));
    p.c.FillCircle(p.P(X(u), top + hgt * 0.5f + wave * 0.4f), p.S(size * 0.085f), ink::kGoldLight);
  }
}

// One soldier of a marching army, built back to front.
void Marcher(Pen& p, const Trooper& t) {
  const float h = t.h;
  const int dirSide = t.look.side;
  const float side = static_cast<float>(dirSide == 0 ? 1 : dirSide);
  const bool across = t.look.depth == 0, back = t.look.depth < 0;
  const bool walking = t.step >= 0;
  const float bob = !walking ? 0.0f : (t.step == 1 ? -0.45f : 0.35f);
  const float stride = !walking ? 0.0f : static_cast<float>(1 - t.step);  // 1, 0, -1
  const float lean = walking ? static_cast<float>(dirSide) * h * 0.05f : 0.0f;
  const float hipY = t.y - h * 0.34f + bob, shoulderY = t.y - h * 0.68f + bob;
  const float headY = t.y - h * 0.82f + bob, headR = h * 0.135f;
  // Half widths of the body as it turns: broad from the front, narrow across.
  const float half = across ? h * 0.12f : (dirSide == 0 ? h * 0.19f : h * 0.155f);
  const Vec2 hip{t.x, hipY}, shoulder{t.x + lean, shoulderY};

  p.Shadow(t.x, t.y + 0.3f, h * 0.26f, h * 0.08f);

  // Where the weapon is held: the near hand across, else the spear hand.
  const float handX = across ? t.x + lean + side * h * 0.12f : t.x + side * (back ? h * 0.24f : -h * 0.24f);
  const float handY = hipY - h * 0.02f;
  const auto pole = [&](float up, float down) {
    const float tilt = across ? side * h * 0.12f : 0.0f;
    return std::pair<Vec2, Vec2>{{handX - tilt * down / up, handY + h * down}, {handX + tilt, handY - h * up}};
  };
  const auto spear = [&] {
    const auto [lo, hi] = pole(0.85f, 0.28f);
    p.Beam(lo, hi, h * 0.045f, ink::kTimber);
    const Vec2 d = (hi - lo) * (1 / std::hypot(hi.x - lo.x, hi.y - lo.y));
    const Vec2 n{-d.y, d.x};
    p.Shape({hi + n * (h * 0.05f), hi + d * (h * 0.16f), hi - n * (h * 0.05f)}, kSteel);
  };
  const auto banner = [&] {
    const auto [lo, hi] = pole(1.25f, 0.22f);
    p.Beam(lo, hi, h * 0.05f, ink::kTimber);
    const float dir = dirSide == 0 ? 1.0f : -side;
    ArmyFlag(p, hi.x, hi.y + 0.5f, h * 0.55f, dir, kArmyColours[static_cast<std::size_t>(t.army - 1)], t.army, t.frame);
    p.c.FillCircle(p.P(hi), p.S(h * 0.05f), ink::kGold);
  };
  // The pole goes behind a body that faces away from it.
  const bool poleBehind = back;
  if (poleBehind) t.carries == Carries::Banner ? banner() : spear();

  // Legs: apart along the walk across the screen, side by side otherwise.
  const auto leg = [&](float footX, float footY, float kneeOut) {
    const Vec2 foot{footX, footY}, knee{(t.x + footX) / 2 + kneeOut, (hipY + footY) / 2};
    p.Stroke({{t.x + (footX - t.x) * 0.2f, hipY}, knee, foot}, h * 0.13f, ink::kLine);
    p.Stroke({{t.x + (footX - t.x) * 0.2f, hipY}, knee, foot}, h * 0.07f, kHose);
    const float toe = across ? side * h * 0.07f : 0.0f;
    p.Ellipse(footX + toe * 0.5f, footY - h * 0.02f, h * 0.06f + std::fabs(toe) * 0.5f, h * 0.035f, kBoot);
  };
  if (across) {
    const float reach = h * 0.17f * stride;
    if (walking && t.step == 1) {
      leg(t.x - side * h * 0.04f, t.y - h * 0.07f, side * h * 0.07f);
      leg(t.x + side * h * 0.02f, t.y, 0);
    } else {
      leg(t.x - side * reach, t.y, 0);
      leg(t.x + side * reach, t.y, side * h * 0.02f);
    }
  } else {
    const float apart = h * 0.085f;
    const float lift = h * 0.08f;
    const float slide = static_cast<float>(dirSide) * h * 0.05f * stride;
    const float liftL = walking && t.step == 0 ? lift : 0.0f, liftR = walking && t.step == 2 ? lift : 0.0f;
    leg(t.x - apart + slide, t.y - liftL, 0);
    leg(t.x + apart - slide, t.y - liftR, 0);
  }

  // The body: a tabard of the army's colour over mail.
  const Color coat = back ? Shade(t.coat, 0.82f) : t.coat;
  p.Shape({{hip.x - half * 1.05f, hipY + h * 0.04f}, {shoulder.x - half, shoulderY}, {shoulder.x + half, shoulderY},
           {hip.x + half * 1.05f, hipY + h * 0.04f}},
          p.Grad(shoulder.x - half, shoulderY, Shade(coat, 1.2f), hip.x + half, hipY, Shade(coat, 0.72f)));
  if (!back) {
    // The pale cross of the lord's men on the chest, seen from the front or turning.
    const float cx = shoulder.x + (across ? side * half * 0.35f : static_cast<float>(dirSide) * half * 0.3f);
    const float cy = shoulderY + h * 0.13f;
    p.Stroke({{cx, cy - h * 0.08f}, {cx, cy + h * 0.1f}}, h * 0.05f, WithAlpha(ink::kCloth, 0.9f));
    if (!across) p.Stroke({{cx - h * 0.06f, cy - h * 0.01f}, {cx + h * 0.06f, cy - h * 0.01f}}, h * 0.05f, WithAlpha(ink::kCloth, 0.9f));
  }
  p.Stroke({{hip.x - half, hipY - h * 0.02f}, {hip.x + half, hipY - h * 0.02f}}, h * 0.04f, ink::kTimber);

  // Arms in mail sleeves.
  if (across) {
    p.Beam({shoulder.x, shoulderY + h * 0.03f}, {handX, handY}, h * 0.055f, kMail);
  } else {
    for (float s : {-1.0f, 1.0f})
      p.Beam({shoulder.x + s * half * 0.95f, shoulderY + h * 0.03f}, {hip.x + s * (half + h * 0.05f), handY}, h * 0.05f, kMail);
  }

  // The head: a helmet, the face under it when he looks our way.
  const Vec2 head{shoulder.x + lean * 0.4f, headY};
  if (back) {
    p.Circle(head.x, head.y, headR, p.Grad(head.x - headR, head.y - headR, kSteel, head.x + headR, head.y + headR, kSteelDark));
    if (dirSide != 0) p.c.FillEllipse(p.P(head.x + side * headR * 0.7f, head.y + headR * 0.25f), p.S(headR * 0.28f), p.S(headR * 0.45f), kSkin);
    p.Stroke({{head.x - headR * 0.9f, head.y + headR * 0.45f}, {head.x + headR * 0.9f, head.y + headR * 0.45f}}, h * 0.05f, kMail);
  } else {
    p.Circle(head.x, head.y, headR, kSkin);
    p.c.FillEllipse(p.P(head.x, head.y - headR * 0.35f), p.S(headR * 1.08f), p.S(headR * 0.78f),
                    Paint::Linear(p.P(head.x - headR, head.y - headR), kSteel, p.P(head.x + headR, head.y), kSteelDark));
    p.Stroke({{head.x - headR * 1.15f, head.y - headR * 0.05f}, {head.x + headR * 1.15f, head.y - headR * 0.05f}}, h * 0.035f,
             ink::kLine);
    if (across) {
      p.Fill({{head.x + side * headR * 0.8f, head.y + headR * 0.05f}, {head.x + side * headR * 1.3f, head.y + headR * 0.35f},
              {head.x + side * headR * 0.85f, head.y + headR * 0.45f}},
             kSkin);
      p.c.FillCircle(p.P(head.x + side * headR * 0.45f, head.y + headR * 0.22f), p.S(h * 0.022f), ink::kLine);
    } else {
      const float turn = static_cast<float>(dirSide) * headR * 0.3f;
      for (float s : {-1.0f, 1.0f})
        p.c.FillCircle(p.P(head.x + turn + s * headR * 0.38f, head.y + headR * 0.25f), p.S(h * 0.022f), ink::kLine);
    }
  }

  // A shield on the near arm; from behind, slung on his back.
  if (t.carries == Carries::Spear) {
    const Color face = t.coat;
    const auto shield = [&](float cx, float cy, float rx, float ry) {
      p.Ellipse(cx, cy, rx, ry, p.Grad(cx - rx, cy - ry, Shade(face, 1.25f), cx + rx, cy + ry, Shade(face, 0.65f)));
      p.c.FillCircle(p.P(cx, cy), p.S(std::min(rx, ry) * 0.32f), ink::kGold);
    };
    const float cy = (shoulderY + hipY) / 2 + h * 0.02f;
    if (back) shield(shoulder.x - static_cast<float>(dirSide) * h * 0.03f, cy, h * 0.17f, h * 0.18f);
    else if (across) shield(shoulder.x - side * h * 0.02f, cy, h * 0.12f, h * 0.19f);
    else shield(t.x + side * h * 0.21f + lean, cy + h * 0.02f, h * 0.13f + static_cast<float>(dirSide != 0) * -h * 0.02f, h * 0.17f);
  }
  if (!poleBehind) t.carries == Carries::Banner ? banner() : spear();
}

// A band of the lord's men on the march: four spearmen round a banner bearer,
// turned the way they walk.
void MarchingArmy(Pen& p, int army, int facing, int frame) {
  const Facing look = kFacings[static_cast<std::size_t>(facing - 1)];
  // The ground is seen at a slant: distances into the picture come out at half height.
  float gx = static_cast<float>(look.side), gy = static_cast<float>(look.depth);
  const float length = std::hypot(gx, gy);
  gx /= length, gy /= length;
  const float ax = gx, ay = gy * 0.5f, bx = -gy, by = gx * 0.5f;
  struct Place {
    float a, b;
    Carries carries;
  };
  constexpr std::array<Place, 5> kPlaces{
      {{9.5f, -5.5f, Carries::Spear}, {4.5f, 8.5f, Carries::Spear}, {0, -1, Carries::Banner}, {-4.5f, -9.5f, Carries::Spear}, {-9.5f, 5, Carries::Spear}}};
  std::array<Trooper, 5> band{};
  for (std::size_t k = 0; k < kPlaces.size(); ++k) {
    const Place& place = kPlaces[k];
    const int step = frame == 0 ? -1 : (frame - 1 + static_cast<int>(k)) % 3;
    band[k] = {24 + place.a * ax + place.b * bx, 32 + place.a * ay + place.b * by, 17.5f, look, step,
               kArmyColours[static_cast<std::size_t>(army - 1)], place.carries, army, frame};
  }
  // Those further up the picture first, so the nearer stand before them.
  std::stable_sort(band.begin(), band.end(), [](const Trooper& l, const Trooper& r) { return l.y < r.y; });
  for (const Trooper& t : band) Marcher(p, t);
}

// The mark of the chosen army: a golden ring round its feet, open before and
// behind so the men stand clear, and an arrow over their heads; `pulse` 1 is
// the ring grown and brighter, the arrow a little lower. It is as wide as an
// army's picture and 8 taller, the arrow in that strip: laid with its bottom
// edge on the army's, the arrow floats above the banner.
void Selector(Pen& p, int pulse) {
  const float grow = static_cast<float>(pulse) * 1.2f;
  const Color gold = pulse ? ink::kGoldLight : ink::kGold;
  const Vec2 c{24, 41};
  const float rx = 19 + grow, ry = 5.5f + grow * 0.4f;
  p.c.FillEllipse(p.P(c), p.S(rx), p.S(ry), WithAlpha(ink::kGoldLight, 0.1f + 0.06f * static_cast<float>(pulse)));
  const auto at = [&](float t) { return p.P(c.x + std::cos(t) * rx, c.y + std::sin(t) * ry); };
  for (float middle : {0.0f, kPi}) {
    std::vector<Vec2> arc;
    for (int k = -8; k <= 8; ++k) arc.push_back(at(middle + static_cast<float>(k) / 8 * 1.15f));
    p.c.StrokePolyline(arc, p.S(3.6f), ink::kLine);
    p.c.StrokePolyline(arc, p.S(2.0f), gold);
  }
  // Small studs where the ring opens.
  for (float t : {1.15f, kPi - 1.15f, kPi + 1.15f, -1.15f}) {
    const Vec2 s = at(t);
    p.c.FillCircle(s, p.S(1.8f), ink::kLine);
    p.c.FillCircle(s, p.S(1.0f), ink::kGoldLight);
  }
  // The arrow pointing down at the band.
  const float top = 0.8f + static_cast<float>(pulse) * 1.2f;
  p.Shape({{20.5f, top}, {27.5f, top}, {24, top + 5}}, p.Grad(21, top, ink::kGoldLight, 27, top + 5, ink::kGoldDark));
}

// A place an army may walk to: a patch of trodden earth ringed with gold, and
// a pennant stuck in it.
void Waypoint(Pen& p) {
  const Vec2 c{50, 72};
  p.Ellipse(c.x, c.y, 44, 20, p.Grad(10, 52, Rgb(0xB08A5C), 90, 92, ink::kSoilDark), false);
  p.c.FillEllipse(p.P(c.x - 8, c.y - 4), p.S(26), p.S(10), Rgb(0xC9A676, 0.5f));
  for (const Vec2& pebble : {Vec2{30, 76}, Vec2{66, 80}, Vec2{72, 66}, Vec2{38, 64}})
    p.c.FillEllipse(p.P(pebble), p.S(2.6f), p.S(1.6f), Rgb(0x5E4630, 0.7f));
  std::vector<Vec2> ring;
  for (int k = 0; k < 40; ++k) {
    const float t = static_cast<float>(k) / 40 * 2 * kPi;
    ring.push_back(p.P(c.x + std::cos(t) * 42, c.y + std::sin(t) * 18));
  }
  p.c.StrokePolyline(ring, std::max(p.S(11), 2.0f), ink::kLine, true);
  p.c.StrokePolyline(ring, std::max(p.S(6), 1.1f), ink::kGold, true);
  p.Shadow(56, 74, 10, 3);
  p.Beam({50, 74}, {50, 8}, 4, ink::kTimber);
  p.Shape({{52, 8}, {88, 18}, {52, 30}}, p.Grad(52, 8, Shade(ink::kPlayer, 1.3f), 88, 30, Shade(ink::kPlayer, 0.75f)));
  p.Circle(50, 7, 4.5f, ink::kGold);
}

}  // namespace

std::vector<ArmyPicture> ArmyPictures() {
  std::vector<ArmyPicture> all;
  for (int army = 1; army <= 3; ++army)
    for (int facing = 1; facing <= 8; ++facing)
      for (int frame = 0; frame < 4; ++frame)
        all.push_back({"army." + std::to_string(army) + "." + std::to_string(facing) + "." + std::to_string(frame), 48, 40,
                       48, 40, [army, facing, frame](Pen& p) { MarchingArmy(p, army, facing, frame); }, {}});
  for (int pulse = 0; pulse < 2; ++pulse)
    all.push_back({"selector." + std::to_string(pulse), 48, 48, 48, 48, [pulse](Pen& p) { Selector(p, pulse); }, {}});
  all.push_back({"selector", 48, 48, 48, 48, {}, "selector.0"});
  all.push_back({"waypoint", 24, 24, 100, 100, Waypoint, {}});
  return all;
}

}  // namespace liege::art
