#include "art/army_sprites.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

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
  int pips;        // the army's number as pips on the banner; none for a rival's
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
    ArmyFlag(p, hi.x, hi.y + 0.5f, h * 0.55f, dir, t.coat, t.pips, t.frame);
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
    // The helmet sits back on the head as he turns, and the face shows.
    const float helmBack = across ? -side * headR * 0.3f : 0.0f;
    p.c.FillEllipse(p.P(head.x + helmBack, head.y - headR * 0.35f), p.S(headR * 1.08f), p.S(headR * 0.78f),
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
    else if (across) shield(shoulder.x - side * h * 0.1f, cy, h * 0.1f, h * 0.17f);
    else shield(t.x + side * h * 0.21f + lean, cy + h * 0.02f, h * 0.13f + static_cast<float>(dirSide != 0) * -h * 0.02f, h * 0.17f);
  }
  if (!poleBehind) t.carries == Carries::Banner ? banner() : spear();
}

// A band on the march: four spearmen round a banner bearer, turned the way
// they walk, in their lord's colours; the lord's own armies carry their number
// on the banner.
void MarchingArmy(Pen& p, Color coat, int pips, int facing, int frame) {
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
               coat, place.carries, pips, frame};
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

// ---- portraits ------------------------------------------------------------------

// The outline of a w x h box with corners of radius r, drawn `inset` inside its edge.
std::vector<Vec2> RoundedBox(float w, float h, float r, float inset) {
  std::vector<Vec2> points;
  const float rr = std::max(1.0f, r - inset);
  const Vec2 corners[] = {
      {w - inset - rr, inset + rr}, {w - inset - rr, h - inset - rr}, {inset + rr, h - inset - rr}, {inset + rr, inset + rr}};
  for (int k = 0; k < 4; ++k)
    for (int s = 0; s <= 6; ++s) {
      const float t = (static_cast<float>(k) - 1 + static_cast<float>(s) / 6) * kPi / 2;
      points.push_back({corners[k].x + std::cos(t) * rr, corners[k].y + std::sin(t) * rr});
    }
  return points;
}

// The card a portrait is painted on: old paper with a faded land behind the
// sitter, framed in ink and gold, its corners rounded off.
void PortraitCard(Canvas& c) {
  const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
  const float r = std::max(4.0f, std::min(w, h) * 0.06f);
  const auto rounded = [&](float inset) { return RoundedBox(w, h, r, inset); };
  const float edge = std::max(1.0f, std::min(w, h) / 90);
  c.FillPolygon(rounded(0), ink::kLine);
  c.FillPolygon(rounded(edge), Paint::Linear({0, 0}, Rgb(0xF1E3BC), {w * 0.3f, h}, Rgb(0xD8BF8A)));
  // A faded land: sky, far hills and the ground the sitter stands on.
  c.FillPolygon({{edge * 3, h * 0.6f}, {w * 0.25f, h * 0.52f}, {w * 0.5f, h * 0.58f}, {w * 0.78f, h * 0.5f},
                 {w - edge * 3, h * 0.56f}, {w - edge * 3, h * 0.74f}, {edge * 3, h * 0.74f}},
                Paint::Linear({0, h * 0.5f}, Rgb(0xB9BE86, 0.75f), {0, h * 0.74f}, Rgb(0x9EA86E, 0.6f)));
  c.FillPolygon({{edge * 3, h * 0.72f}, {w - edge * 3, h * 0.7f}, {w - edge * 3, h - edge * 3}, {edge * 3, h - edge * 3}},
                Paint::Linear({0, h * 0.7f}, Rgb(0xB4A06C, 0.7f), {0, h}, Rgb(0x8E7A4E, 0.75f)));
  c.StrokePolyline(rounded(edge * 2.2f), std::max(1.0f, edge * 1.3f), ink::kGold, true);
  c.StrokePolyline(rounded(edge * 3.4f), std::max(0.6f, edge * 0.5f), WithAlpha(ink::kLine, 0.5f), true);
}

enum class Helm { Bare, Tonsure, Hood, Cap, Kettle, Nasal, Great, Crowned, Plumed };
enum class Arms { None, Cross, Club, Bow, Longbow, Mace, Sword, Halberd, GreatSword, Lance, Hammer, Spyglass, Daggers, Spear };
enum class Shield { None, Round, Kite };

struct Kit {
  Color coat;            // surcoat, habit or jerkin
  int armour;            // 0 cloth, 1 mail, 2 plate
  Helm helm;
  Arms arms;
  Shield shield = Shield::None;
  bool robe = false;     // a long habit to the feet
  Color emblem = kClear;  // a cross on the chest, if any
  bool quiver = false;
  bool cloak = false;
  Color horse = kClear;   // a horse under him, if any
  Color barding = kClear;  // the horse's cloth, if any
};

constexpr Color kPlate = Rgb(0xC9D0D6);
constexpr Color kHair = Rgb(0x6A4A2A);
constexpr Color kLeather = Rgb(0x8A5E36);

void Cross(Pen& p, float x, float y, float size, Color colour) {
  p.Rect(x - size * 0.16f, y - size * 0.5f, x + size * 0.16f, y + size * 0.5f, colour, false);
  p.Rect(x - size * 0.45f, y - size * 0.22f, x + size * 0.45f, y + size * 0.1f, colour, false);
}

void Head(Pen& p, float x, float y, float r, Helm helm) {
  const Paint steel = p.Grad(x - r, y - r, Rgb(0xEEF1F3), x + r, y + r, kSteelDark);
  if (helm == Helm::Great) {
    p.Shape({{x - r * 1.05f, y + r * 1.1f}, {x - r * 1.1f, y - r * 0.6f}, {x - r * 0.7f, y - r * 1.15f}, {x + r * 0.7f, y - r * 1.15f},
             {x + r * 1.1f, y - r * 0.6f}, {x + r * 1.05f, y + r * 1.1f}},
            steel);
    p.Rect(x - r * 0.85f, y - r * 0.2f, x + r * 0.85f, y + r * 0.02f, ink::kWindow, false);
    p.Stroke({{x, y + r * 0.1f}, {x, y + r * 1.0f}}, r * 0.12f, kSteelDark);
    for (float k = -0.5f; k <= 0.5f; k += 0.25f) p.c.FillCircle(p.P(x + r * k, y + r * 0.5f), p.S(r * 0.05f), ink::kLine);
    return;
  }
  if (helm == Helm::Hood) {
    p.Shape({{x - r * 1.35f, y + r * 1.3f}, {x - r * 1.3f, y - r * 0.4f}, {x, y - r * 1.45f}, {x + r * 1.3f, y - r * 0.4f}, {x + r * 1.35f, y + r * 1.3f}},
            p.Grad(x - r, y - r, Rgb(0x3A3632), x + r, y + r, Rgb(0x171412)));
    p.Ellipse(x, y + r * 0.1f, r * 0.78f, r * 0.85f, Rgb(0x0E0C0A), false);
    for (float s : {-1.0f, 1.0f}) p.c.FillEllipse(p.P(x + s * r * 0.32f, y), p.S(r * 0.14f), p.S(r * 0.07f), Rgb(0xE8D88A));
    return;
  }
  p.Circle(x, y, r, p.Grad(x - r, y - r, Rgb(0xF0C99C), x + r, y + r, Rgb(0xC89468)));
  // The face.
  for (float s : {-1.0f, 1.0f}) p.c.FillCircle(p.P(x + s * r * 0.36f, y + r * 0.05f), p.S(r * 0.1f), ink::kLine);
  p.Stroke({{x - r * 0.22f, y + r * 0.5f}, {x + r * 0.22f, y + r * 0.5f}}, r * 0.08f, Rgb(0x8A5034));
  switch (helm) {
    case Helm::Bare:
      p.Fill({{x - r * 1.02f, y - r * 0.05f}, {x - r * 0.9f, y - r * 0.8f}, {x, y - r * 1.08f}, {x + r * 0.9f, y - r * 0.8f},
              {x + r * 1.02f, y - r * 0.05f}, {x + r * 0.7f, y - r * 0.45f}, {x - r * 0.7f, y - r * 0.45f}},
             kHair);
      break;
    case Helm::Tonsure:
      p.Fill({{x - r * 1.02f, y + r * 0.1f}, {x - r * 0.95f, y - r * 0.6f}, {x - r * 0.5f, y - r * 0.55f}, {x - r * 0.62f, y + r * 0.05f}}, kHair);
      p.Fill({{x + r * 1.02f, y + r * 0.1f}, {x + r * 0.95f, y - r * 0.6f}, {x + r * 0.5f, y - r * 0.55f}, {x + r * 0.62f, y + r * 0.05f}}, kHair);
      break;
    case Helm::Cap:
      p.Shape({{x - r * 1.2f, y - r * 0.35f}, {x - r * 0.8f, y - r * 1.2f}, {x + r * 0.6f, y - r * 1.3f}, {x + r * 1.25f, y - r * 0.35f}},
              p.Grad(x - r, y - r, Rgb(0x5E8A3A), x + r, y, Rgb(0x3A5A24)));
      p.Stroke({{x + r * 0.6f, y - r * 1.0f}, {x + r * 1.6f, y - r * 2.0f}}, r * 0.18f, Rgb(0xD04A34));
      break;
    case Helm::Kettle:
      p.Shape({{x - r * 1.7f, y - r * 0.25f}, {x - r * 0.85f, y - r * 0.5f}, {x - r * 0.8f, y - r * 1.2f}, {x + r * 0.8f, y - r * 1.2f},
               {x + r * 0.85f, y - r * 0.5f}, {x + r * 1.7f, y - r * 0.25f}, {x + r * 1.2f, y - r * 0.02f}, {x - r * 1.2f, y - r * 0.02f}},
              steel);
      break;
    case Helm::Nasal:
    case Helm::Crowned:
    case Helm::Plumed:
      p.Shape({{x - r * 1.08f, y - r * 0.1f}, {x - r * 0.95f, y - r * 0.8f}, {x, y - r * 1.3f}, {x + r * 0.95f, y - r * 0.8f}, {x + r * 1.08f, y - r * 0.1f}}, steel);
      p.Beam({x, y - r * 0.2f}, {x, y + r * 0.35f}, r * 0.16f, kSteel);
      if (helm == Helm::Crowned) {
        p.Shape({{x - r * 1.05f, y - r * 0.45f}, {x - r * 1.05f, y - r * 1.25f}, {x - r * 0.6f, y - r * 0.85f}, {x, y - r * 1.55f},
                 {x + r * 0.6f, y - r * 0.85f}, {x + r * 1.05f, y - r * 1.25f}, {x + r * 1.05f, y - r * 0.45f}},
                p.Grad(x - r, y - r * 1.5f, ink::kGoldLight, x + r, y - r * 0.4f, ink::kGoldDark));
        p.c.FillCircle(p.P(x, y - r * 0.75f), p.S(r * 0.16f), ink::kRival1);
      }
      if (helm == Helm::Plumed) {
        p.Shape({{x - r * 0.1f, y - r * 1.25f}, {x + r * 0.4f, y - r * 2.3f}, {x + r * 1.5f, y - r * 2.4f}, {x + r * 1.0f, y - r * 1.7f},
                 {x + r * 1.8f, y - r * 1.2f}, {x + r * 0.5f, y - r * 1.05f}},
                p.Grad(x, y - r * 2.4f, Rgb(0xFFFFFF), x + r * 1.6f, y - r, Rgb(0xC8D2C0)));
      }
      break;
    default:
      break;
  }
}

// What he holds in his weapon hand at (x, y), on the left of the picture.
void HeldArms(Pen& p, Arms arms, float x, float y) {
  switch (arms) {
    case Arms::Cross:
      p.Beam({x, y + 36}, {x, y - 52}, 2.2f, ink::kWood);
      p.Beam({x - 10, y - 38}, {x + 10, y - 38}, 2.2f, ink::kWood);
      p.Circle(x, y - 38, 2.6f, ink::kGold);
      break;
    case Arms::Club:
      p.Shape({{x - 1.8f, y + 8}, {x + 1.8f, y + 8}, {x + 9, y - 26}, {x + 8, y - 36}, {x + 1, y - 38}, {x - 3, y - 30}},
              p.Grad(x - 3, y - 38, ink::kWoodLight, x + 9, y + 8, ink::kTimber));
      for (const Vec2& knot : {Vec2{x + 3, y - 30}, Vec2{x + 6, y - 20}, Vec2{x + 1, y - 22}})
        p.c.FillCircle(p.P(knot), p.S(1.3f), ink::kTimber);
      break;
    case Arms::Mace:
      p.Beam({x, y + 6}, {x + 6, y - 30}, 2.2f, ink::kTimber);
      p.Circle(x + 6.5f, y - 33, 6, p.Grad(x, y - 40, kSteel, x + 12, y - 27, kSteelDark));
      for (int k = 0; k < 6; ++k) {
        const float t = static_cast<float>(k) * kPi / 3;
        p.Shape({{x + 6.5f + std::cos(t) * 5, y - 33 + std::sin(t) * 5}, {x + 6.5f + std::cos(t) * 9, y - 33 + std::sin(t) * 9},
                 {x + 6.5f + std::cos(t + 0.4f) * 5, y - 33 + std::sin(t + 0.4f) * 5}},
                kSteelDark);
      }
      break;
    case Arms::Sword:
      Sword(p, AxisFrom({x - 1, y + 8}, {x + 4, y - 40}), 50, 2.6f, 10);
      break;
    case Arms::Spear:
      p.Beam({x, y + 34}, {x, y - 52}, 1.8f, ink::kWood);
      p.Shape({{x - 3, y - 50}, {x, y - 64}, {x + 3, y - 50}}, p.Grad(x - 3, y - 64, kSteel, x + 3, y - 50, kSteelDark));
      break;
    case Arms::Halberd:
      p.Beam({x, y + 36}, {x, y - 62}, 2.0f, ink::kWood);
      p.Shape({{x - 2.5f, y - 60}, {x, y - 76}, {x + 2.5f, y - 60}}, kSteel);
      p.Shape({{x + 1, y - 58}, {x + 14, y - 64}, {x + 16, y - 54}, {x + 12, y - 46}, {x + 1, y - 50}},
              p.Grad(x, y - 64, Rgb(0xF2F4F6), x + 16, y - 46, kSteelDark));
      p.Shape({{x - 1, y - 56}, {x - 10, y - 50}, {x - 1, y - 52}}, kSteelDark);
      break;
    case Arms::Lance:
      p.Shape({{x - 2.6f, y + 30}, {x - 1.2f, y - 54}, {x + 1.2f, y - 54}, {x + 2.6f, y + 30}},
              p.Grad(x - 2, y, ink::kWoodLight, x + 2, y, ink::kWood));
      p.Shape({{x - 2, y - 53}, {x, y - 63}, {x + 2, y - 53}}, kSteel);
      p.Shape({{x + 1, y - 52}, {x + 20, y - 48}, {x + 12, y - 44}, {x + 20, y - 40}, {x + 1, y - 42}},
              p.Grad(x, y - 52, Shade(ink::kPlayer, 1.3f), x + 20, y - 40, Shade(ink::kPlayer, 0.8f)));
      break;
    case Arms::Hammer:
      p.Beam({x, y + 10}, {x + 2, y - 36}, 2.2f, ink::kTimber);
      p.Shape({{x - 8, y - 44}, {x + 12, y - 44}, {x + 12, y - 34}, {x - 8, y - 34}}, p.Grad(x - 8, y - 44, kSteel, x + 12, y - 34, kSteelDark));
      p.Shape({{x - 8, y - 43}, {x - 14, y - 39}, {x - 8, y - 35}}, kSteelDark);
      break;
    case Arms::Spyglass:
      // Held up to his eye, the hand at its middle.
      p.Beam({x + 13, y + 3}, {x - 9, y - 5}, 3.4f, ink::kGoldDark);
      p.Circle(x - 10, y - 5.5f, 3.0f, ink::kGoldLight);
      break;
    case Arms::Daggers:
      Sword(p, AxisFrom({x, y + 2}, {x - 8, y - 22}), 26, 2.2f, 7, kSteelDark);
      break;
    default:
      break;
  }
}

// A horse seen from its side, walking left, with the rider's seat at about (54, 60).
void Horse(Pen& p, const Kit& kit) {
  const Color hide = kit.horse;
  const Paint coat = p.Grad(20, 50, Shade(hide, 1.2f), 80, 96, Shade(hide, 0.7f));
  p.Shadow(54, 106, 40, 4);
  // The far legs first, darker.
  for (const auto& leg : {std::pair{Vec2{36, 82}, Vec2{30, 104}}, std::pair{Vec2{74, 82}, Vec2{80, 104}}}) {
    p.Beam(leg.first, leg.second, 4.2f, Shade(hide, 0.6f));
  }
  // Tail.
  p.Shape({{82, 66}, {92, 72}, {94, 94}, {88, 90}, {84, 76}}, Shade(hide, 0.45f));
  p.Ellipse(56, 76, 28, 13, coat);
  // Neck and head, reaching forward.
  p.Shape({{23, 44}, {25, 34}, {28, 44}}, Shade(hide, 0.8f));  // ear
  p.Shape({{40, 68}, {28, 46}, {20, 42}, {12, 46}, {4, 60}, {6, 66}, {14, 65}, {22, 60}, {30, 84}, {40, 84}}, coat);
  p.Fill({{26, 43}, {32, 42}, {44, 64}, {38, 68}}, Shade(hide, 0.45f));  // mane
  p.c.FillCircle(p.P(15, 50), p.S(1.4f), ink::kLine);
  p.c.FillCircle(p.P(6.5f, 62), p.S(0.9f), ink::kLine);
  p.Stroke({{10, 56}, {22, 58}, {36, 66}}, 1.0f, ink::kLine);  // bridle and rein
  for (const auto& leg : {std::pair{Vec2{40, 84}, Vec2{38, 105}}, std::pair{Vec2{70, 84}, Vec2{68, 105}}}) {
    p.Beam(leg.first, leg.second, 4.6f, Shade(hide, 0.9f));
    p.Rect(leg.second.x - 3, leg.second.y - 3, leg.second.x + 3, leg.second.y + 1, ink::kLine, false);
  }
  if (kit.barding.a > 0) {
    p.Shape({{28, 66}, {84, 66}, {88, 92}, {76, 90}, {66, 96}, {54, 90}, {42, 96}, {30, 90}, {26, 80}},
            p.Grad(28, 66, Shade(kit.barding, 1.25f), 86, 96, Shade(kit.barding, 0.7f)));
    p.Stroke({{30, 90}, {42, 96}, {54, 90}, {66, 96}, {76, 90}, {88, 92}}, 1.6f, ink::kGold);
    p.Shape({{20, 42}, {25, 46}, {12, 58}, {7, 57}, {12, 46}}, p.Grad(8, 42, Rgb(0xEEF1F3), 24, 58, kSteelDark));  // chanfron
  }
  // Saddle.
  p.Shape({{44, 64}, {68, 64}, {66, 72}, {46, 72}}, ink::kTimber);
}

// The engineer's siege work behind him: a small trebuchet's frame.
void SiegeFrame(Pen& p) {
  p.Beam({66, 96}, {82, 54}, 2.2f, ink::kWood);
  p.Beam({98, 96}, {82, 54}, 2.2f, ink::kWood);
  p.Beam({62, 96}, {100, 96}, 2.4f, ink::kTimber);
  p.Beam({82, 54}, {96, 30}, 1.8f, ink::kWoodLight);
  p.Beam({82, 54}, {74, 62}, 1.8f, ink::kWoodLight);
  p.Rect(68, 60, 78, 70, ink::kStoneDark);
}

// A soldier on his card; `behind` paints what stands behind him.
void Portrait(Pen& p, const Kit& kit, void (*behind)(Pen&) = nullptr) {
  PortraitCard(p.c);
  if (behind) behind(p);
  const bool mounted = kit.horse.a > 0;
  const float cx = mounted ? 56 : 50;
  const float shoulderY = mounted ? 42 : 44, hipY = mounted ? 64 : 74, headY = shoulderY - 13;
  const Paint coat = p.Grad(cx - 18, shoulderY, Shade(kit.coat, 1.25f), cx + 18, hipY + 10, Shade(kit.coat, 0.7f));
  const Color limb = kit.armour == 2 ? kPlate : kit.armour == 1 ? kMail : Shade(kit.coat, 0.85f);
  if (!mounted) p.Shadow(50, 106, 26, 3.5f);
  if (kit.cloak) p.Shape({{cx - 20, shoulderY + 2}, {cx + 20, shoulderY + 2}, {cx + 28, 104}, {cx - 28, 104}},
                         p.Grad(cx - 28, shoulderY, Shade(kit.coat, 0.8f), cx + 28, 104, Shade(kit.coat, 0.5f)));
  if (kit.quiver) {
    p.Shape({{cx + 6, shoulderY - 10}, {cx + 14, shoulderY - 12}, {cx + 22, shoulderY + 22}, {cx + 14, shoulderY + 24}}, kLeather);
    for (float k = 0; k < 3; ++k) p.Stroke({{cx + 8 + k * 2.5f, shoulderY - 10}, {cx + 6 + k * 2.5f, shoulderY - 18}}, 1.6f, ink::kCloth);
  }
  if (mounted) {
    Horse(p, kit);
  } else if (!kit.robe) {
    // Legs.
    for (float s : {-1.0f, 1.0f}) {
      p.Beam({50 + s * 7, hipY}, {50 + s * 9, 102}, 6, kit.armour == 2 ? kPlate : kHose);
      p.Shape({{50 + s * 9 - 5, 100}, {50 + s * 9 + 5 + s * 2, 100}, {50 + s * 9 + 6 + s * 2, 105}, {50 + s * 9 - 5, 105}}, kBoot);
    }
  }
  // The body: a robe to the ground, or a surcoat to the knee.
  const float hem = kit.robe ? 104 : hipY + (mounted ? 6 : 14);
  if (kit.armour > 0) p.Shape({{cx - 17, shoulderY}, {cx + 17, shoulderY}, {cx + 19, hem - 6}, {cx - 19, hem - 6}}, limb);
  p.Shape({{cx - 15, shoulderY - 1}, {cx + 15, shoulderY - 1}, {cx + 19, hem}, {cx + 6, hem - 2}, {cx, hem + 1}, {cx - 6, hem - 2}, {cx - 19, hem}},
          coat);
  if (kit.emblem.a > 0) Cross(p, cx, shoulderY + 16, 16, kit.emblem);
  if (mounted) {
    // His near leg down the horse's flank, in the stirrup.
    p.Stroke({{cx - 4, hipY}, {cx - 12, hipY + 10}, {cx - 9, 88}}, 7.5f, ink::kLine);
    p.Stroke({{cx - 4, hipY}, {cx - 12, hipY + 10}, {cx - 9, 88}}, 5.5f, limb);
    p.Shape({{cx - 15, 86}, {cx - 4, 86}, {cx - 3, 91}, {cx - 16, 91}}, kBoot);
  }
  p.Stroke({{cx - 15, hipY - 4}, {cx + 15, hipY - 4}}, 2.4f, kit.robe ? Rgb(0xD8C9A0) : ink::kTimber);
  if (!kit.robe) p.c.FillCircle(p.P(cx, hipY - 4), p.S(1.8f), ink::kGold);
  // Neck and head.
  p.Rect(cx - 4, headY + 6, cx + 4, shoulderY + 1, kit.armour > 0 ? limb : Rgb(0xE3B98C));
  Head(p, cx, headY, 10, kit.helm);
  // The weapon arm and its weapon; the other arm with its shield or bow.
  const Vec2 hand = kit.arms == Arms::Spyglass ? Vec2{cx - 17, headY + 1} : Vec2{cx - 20, shoulderY + 26};
  const Vec2 other{cx + 20, shoulderY + 24};
  if (kit.arms == Arms::Bow || kit.arms == Arms::Longbow) {
    const bool longbow = kit.arms == Arms::Longbow;
    const float reach = longbow ? 46.0f : 30.0f, mid = longbow ? other.y - 8 : other.y;
    std::vector<Vec2> limbPoints;
    for (int k = 0; k <= 16; ++k) {
      const float t = static_cast<float>(k) / 16;
      limbPoints.push_back({other.x + 4 + std::sin(t * kPi) * (longbow ? 9.0f : 10.0f), mid - reach + t * reach * 2});
    }
    p.Stroke({{other.x + 4, mid - reach}, {other.x + 4, mid + reach}}, 0.7f, ink::kCloth);
    Polyline(p, limbPoints, 4.2f, ink::kLine);
    Polyline(p, limbPoints, 2.4f, p.Grad(other.x, other.y - reach, ink::kWoodLight, other.x, other.y + reach, ink::kWood));
  }
  if (kit.arms == Arms::GreatSword) {
    // Its point on the ground before him, his hands on the hilt.
    // Held upright at his side, so that what he wears on his chest shows.
    const float sx = cx - 14;
    Sword(p, AxisFrom({sx, shoulderY + 32}, {sx, 0}), 70, 3.8f, 16, kSteelDark);
    p.Beam({cx - 15, shoulderY + 2}, {sx, shoulderY + 22}, 4.5f, limb);
    p.Stroke({{cx + 15, shoulderY + 2}, {cx + 17, shoulderY + 22}, {sx + 1, shoulderY + 28}}, 6.5f, ink::kLine);
    p.Stroke({{cx + 15, shoulderY + 2}, {cx + 17, shoulderY + 22}, {sx + 1, shoulderY + 28}}, 4.5f, limb);
    p.Circle(sx, shoulderY + 22, 3.4f, limb);
    p.Circle(sx + 1, shoulderY + 28, 3.4f, limb);
    return;
  }
  p.Beam({cx - 15, shoulderY + 2}, hand, 4.5f, limb);
  p.Beam({cx + 15, shoulderY + 2}, other, 4.5f, limb);
  HeldArms(p, kit.arms, hand.x, hand.y);
  p.Circle(hand.x, hand.y, 3.2f, kit.armour == 2 ? kPlate : Rgb(0xE3B98C));
  p.Circle(other.x, other.y, 3.2f, kit.armour == 2 ? kPlate : Rgb(0xE3B98C));
  if (kit.shield == Shield::Round) {
    p.Circle(other.x + 2, other.y - 4, 14, p.Grad(other.x - 12, other.y - 18, Shade(kit.coat, 1.3f), other.x + 14, other.y + 10, Shade(kit.coat, 0.65f)));
    p.c.StrokeCircle(p.P(other.x + 2, other.y - 4), p.S(12.5f), p.S(1.6f), ink::kGoldDark);
    p.Circle(other.x + 2, other.y - 4, 3.5f, ink::kGold);
  } else if (kit.shield == Shield::Kite) {
    const float x = other.x + 2, y = other.y - 16;
    p.Shape({{x - 12, y}, {x + 12, y}, {x + 11, y + 14}, {x, y + 32}, {x - 11, y + 14}},
            p.Grad(x - 12, y, Shade(kit.coat, 1.3f), x + 12, y + 30, Shade(kit.coat, 0.65f)));
    Cross(p, x, y + 12, 14, kit.emblem.a > 0 ? kit.emblem : ink::kGold);
  }
}

// The lord's soldiers, each with what he fights with.
Kit SoldierKit(std::string_view kind) {
  const Color green = ink::kPlayer, white = Rgb(0xEDE8DA), red = Rgb(0xB8342A);
  if (kind == "monk") return {Rgb(0x7A5634), 0, Helm::Tonsure, Arms::Cross, Shield::None, true};
  if (kind == "archer") return {Rgb(0x4E7A34), 0, Helm::Cap, Arms::Bow, Shield::None, false, kClear, true};
  if (kind == "maceman") return {Rgb(0x6E8A3A), 0, Helm::Bare, Arms::Club};
  if (kind == "swordsman") return {green, 2, Helm::Nasal, Arms::Sword, Shield::Kite};
  if (kind == "halberdier") return {Rgb(0xB59A62), 1, Helm::Kettle, Arms::Halberd, Shield::None, false, green};
  if (kind == "twohand") return {green, 1, Helm::Bare, Arms::GreatSword};
  if (kind == "cavalry") return {green, 1, Helm::Nasal, Arms::Sword, Shield::None, false, kClear, false, false, Rgb(0x8A5A34)};
  if (kind == "heavycavalry")
    return {green, 2, Helm::Great, Arms::Mace, Shield::Kite, false, kClear, false, false, Rgb(0x5A4A40), green};
  if (kind == "champion")
    return {ink::kGold, 2, Helm::Plumed, Arms::Lance, Shield::Round, false, green, false, false, Rgb(0xE8E2D6), Rgb(0x2E7A3A)};
  if (kind == "templar") return {white, 2, Helm::Great, Arms::GreatSword, Shield::None, false, red};
  if (kind == "paladin") return {green, 2, Helm::Plumed, Arms::Sword, Shield::None, false, ink::kGold, false, true};
  if (kind == "engineer") return {Rgb(0x8A6A44), 0, Helm::Cap, Arms::Hammer};
  if (kind == "longbowman") return {Rgb(0x5E6E3A), 0, Helm::Bare, Arms::Longbow, Shield::None, false, kClear, true};
  if (kind == "warlord") return {Rgb(0x2E6A30), 2, Helm::Crowned, Arms::Sword, Shield::Kite, false, ink::kGold, false, true};
  // The lord's agents.
  if (kind == "scout") return {Rgb(0x4E6B2A), 0, Helm::Cap, Arms::Spyglass, Shield::None, false, kClear, true, true};
  if (kind == "guard") return {green, 1, Helm::Kettle, Arms::Spear, Shield::Round};
  return {Rgb(0x26221F), 0, Helm::Hood, Arms::Daggers, Shield::None, false, kClear, false, true};  // the assassin
}

// ---- the status panel's marks ------------------------------------------------------

// A round medallion the mark sits on, so that it reads over land or panel.
void Badge(Pen& p) {
  p.Circle(50, 50, 47, ink::kGoldDark);
  p.Circle(50, 50, 42, p.Grad(20, 10, Rgb(0xF4E7C4), 80, 92, Rgb(0xCDB27A)), false);
  p.c.StrokeCircle(p.P(50, 50), p.S(44.5f), p.S(2.2f), ink::kGoldLight);
}

// What the lord's armies and agents are about: an army ready to march under its
// banner, or resting in camp by its fire; a scout away with his glass, an
// assassin about his work.
void Status(Pen& p, std::string_view what) {
  Badge(p);
  if (what == "army.ready") {
    p.Shadow(50, 84, 26, 4);
    p.Beam({38, 86}, {38, 12}, 2.6f, ink::kTimber);
    p.Shape({{40, 14}, {64, 17}, {82, 13}, {74, 28}, {84, 42}, {62, 40}, {40, 44}},
            p.Grad(40, 12, Shade(ink::kPlayer, 1.3f), 84, 44, Shade(ink::kPlayer, 0.7f)));
    p.c.FillCircle(p.P(56, 29), p.S(5), ink::kGoldLight);
    p.Circle(38, 11, 3.5f, ink::kGold);
    p.Beam({62, 88}, {70, 20}, 1.8f, ink::kWood);
    p.Shape({{67, 24}, {71, 8}, {74, 24}}, kSteel);
    p.Shape({{44, 52}, {66, 52}, {66, 70}, {55, 86}, {44, 70}},
            p.Grad(44, 52, Shade(ink::kPlayer, 1.2f), 66, 86, Shade(ink::kPlayer, 0.65f)));
    p.Circle(55, 66, 3.5f, ink::kGold);
  } else if (what == "army.resting") {
    Tent(p, 42, 80, 50, 46, ink::kCloth, ink::kPlayer);
    Campfire(p, 72, 84, 9);
    Smoke(p, 74, 56, 7);
  } else {
    // Head and shoulders, inside the medallion's rim.
    const bool scout = what == "scout";
    const Kit kit = SoldierKit(scout ? "scout" : "assassin");
    p.Shape({{28, 86}, {32, 70}, {42, 62}, {58, 62}, {68, 70}, {72, 86}, {60, 91}, {40, 91}},
            p.Grad(30, 62, Shade(kit.coat, 1.3f), 70, 92, Shade(kit.coat, 0.7f)));
    Head(p, 50, 46, 15, kit.helm);
    if (scout) {
      p.Beam({54, 50}, {82, 40}, 4.2f, ink::kGoldDark);
      p.Circle(83, 39.5f, 3.6f, ink::kGoldLight);
      p.Circle(56, 56, 4.5f, Rgb(0xE3B98C));
    } else {
      Sword(p, AxisFrom({62, 84}, {84, 40}), 44, 3.0f, 11, kSteelDark);
    }
  }
}

// ---- the army screen's marks --------------------------------------------------------

// Attack, defence and speed beside a soldier type's figures.
void Figures(Pen& p, std::string_view what) {
  if (what == "attack") {
    Sword(p, AxisFrom({16, 88}, {88, 14}), 102, 5.5f, 22);
  } else if (what == "defence") {
    p.Shape({{14, 10}, {86, 10}, {84, 50}, {50, 96}, {16, 50}},
            p.Grad(14, 10, Shade(ink::kPlayer, 1.3f), 86, 96, Shade(ink::kPlayer, 0.65f)));
    p.Stroke({{22, 16}, {78, 16}, {77, 49}, {50, 86}, {23, 49}}, 3, ink::kGold, true);
    p.Rect(44, 22, 56, 74, ink::kGold, false);
    p.Rect(28, 38, 72, 48, ink::kGold, false);
  } else {
    // A riding boot with its spur, and the wind behind it.
    for (int k = 0; k < 3; ++k) {
      const float y = 30 + static_cast<float>(k) * 16;
      p.Stroke({{4, y}, {30 - static_cast<float>(k) * 4, y}}, 4, WithAlpha(ink::kTimber, 0.7f));
    }
    p.Shape({{40, 8}, {70, 8}, {68, 62}, {94, 72}, {96, 90}, {40, 90}},
            p.Grad(40, 8, ink::kWoodLight, 96, 90, ink::kTimber));
    p.Rect(38, 8, 72, 18, ink::kTimber);
    p.Beam({40, 76}, {26, 80}, 2.4f, ink::kGold);
    p.Circle(24, 80, 5, ink::kGold);
  }
}

// The board behind the army screen's list of soldier types: darker paper in a
// gold and ink frame, its corners rounded.
void ListBoard(Canvas& c) {
  const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
  const float r = std::max(4.0f, std::min(w, h) * 0.05f);
  const auto rounded = [&](float inset) { return RoundedBox(w, h, r, inset); };
  const float edge = std::max(1.0f, std::min(w, h) / 80);
  c.FillPolygon(rounded(0), ink::kLine);
  c.FillPolygon(rounded(edge), Paint::Linear({0, 0}, Rgb(0xD9C08A), {w, h}, Rgb(0xC2A46C)));
  c.StrokePolyline(rounded(edge * 2.5f), std::max(1.0f, edge * 1.2f), ink::kGold, true);
  // A soft shade along the top, as if the board were set into the page.
  c.FillRect(edge * 3.5f, edge * 3.5f, w - edge * 3.5f, edge * 3.5f + std::max(2.0f, h * 0.02f),
             Paint::Linear({0, edge * 3.5f}, Rgb(0x33261A, 0.25f), {0, edge * 3.5f + std::max(2.0f, h * 0.02f)}, Rgb(0x33261A, 0)));
}

}  // namespace

std::vector<ArmyPicture> ArmyPictures() {
  std::vector<ArmyPicture> all;
  for (int army = 1; army <= 3; ++army)
    for (int facing = 1; facing <= 8; ++facing)
      for (int frame = 0; frame < 4; ++frame)
        all.push_back({"army." + std::to_string(army) + "." + std::to_string(facing) + "." + std::to_string(frame), 48, 40,
                       48, 40,
                       [army, facing, frame](Pen& p) {
                         MarchingArmy(p, kArmyColours[static_cast<std::size_t>(army - 1)], army, facing, frame);
                       },
                       {}});
  // A rival's army on the road to the lord's village, caught in mid stride.
  for (int rival = 1; rival <= 2; ++rival)
    for (int facing = 1; facing <= 8; ++facing)
      all.push_back({"army.rival" + std::to_string(rival) + "." + std::to_string(facing), 48, 40, 48, 40,
                     [rival, facing](Pen& p) { MarchingArmy(p, rival == 1 ? ink::kRival1 : ink::kRival2, 0, facing, 2); },
                     {}});
  for (int pulse = 0; pulse < 2; ++pulse)
    all.push_back({"selector." + std::to_string(pulse), 48, 48, 48, 48, [pulse](Pen& p) { Selector(p, pulse); }, {}});
  all.push_back({"selector", 48, 48, 48, 48, {}, "selector.0"});
  all.push_back({"waypoint", 24, 24, 100, 100, Waypoint, {}});
  for (const char* kind : {"monk", "archer", "maceman", "swordsman", "halberdier", "twohand", "cavalry", "heavycavalry",
                           "champion", "templar", "paladin", "engineer", "longbowman", "warlord"}) {
    const Kit kit = SoldierKit(kind);
    void (*behind)(Pen&) = std::string_view(kind) == "engineer" ? SiegeFrame : nullptr;
    all.push_back({std::string("soldier.") + kind, 160, 180, 100, 112, [kit, behind](Pen& p) { Portrait(p, kit, behind); }, {}});
  }
  // The agents' portraits, by the names their screen knows them by.
  for (const char* what : {"attack", "defence", "speed"})
    all.push_back({std::string("icon.") + what, 32, 32, 100, 100, [what](Pen& p) { Figures(p, what); }, {}});
  all.push_back({"soldierlst", 196, 470, 196, 470, [](Pen& p) { ListBoard(p.c); }, {}});
  for (const char* what : {"scout", "assassin", "army.ready", "army.resting"})
    all.push_back({std::string("status.") + what, 32, 32, 100, 100, [what](Pen& p) { Status(p, what); }, {}});
  for (const auto& [key, kind] : {std::pair{"sold15res", "scout"}, std::pair{"sold16res", "guard"}, std::pair{"sold17res", "assassin"}})
    all.push_back({key, 128, 128, 100, 112, [kit = SoldierKit(kind)](Pen& p) { Portrait(p, kit); }, {}});
  return all;
}

}  // namespace liege::art
