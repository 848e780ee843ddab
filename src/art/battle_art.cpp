/*
 * Paints battle-screen pictures onto a Canvas from a dotted key. PaintBattlePicture splits the key
 * into parts, checks the family and the part count, reads numbers and six-digit hex colours with
 * fallbacks, and hands the values to one painter: the ground, a block of troops, a volley of
 * arrows or a banner. The ground painter lays noisy soil, then the features of its kind (cave,
 * track, village, ruins, castle walls), and darkens the edges last. The troop painter shrinks a
 * figure size until a grid of Soldier figures fits the canvas. All sizes scale with the canvas,
 * and random placement comes from Scatter generators seeded from the key's values or from fixed
 * numbers.
 */
#include "art/battle_art.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "art/noise.hpp"
#include "art/paint_kit.hpp"

namespace liege::art {
namespace {

// The same warm, slightly faded world as the county map.
constexpr Color kInk = ink::kLine;
// Translucent, so every shadow under trees, rocks, houses, towers and soldiers darkens the soil
// beneath it rather than covering it.
constexpr Color kShadow = Rgb(0x1E1A10, 0.3f);
constexpr Color kSkin = Rgb(0xE3B98C);
constexpr Color kSteel = Rgb(0xC9CFD6);
constexpr Color kSteelDark = Rgb(0x6E7680);
constexpr Color kTimber = ink::kTimber;
constexpr Color kWood = ink::kWood;
constexpr Color kWoodLight = ink::kWoodLight;
constexpr Color kGold = ink::kGold;
constexpr Color kStone = ink::kStone;
constexpr Color kStoneDark = ink::kStoneDark;
constexpr Color kStoneDeep = ink::kStoneDeep;
constexpr Color kRoof = ink::kTile;
constexpr Color kThatch = ink::kThatch;
constexpr Color kHorse = Rgb(0x7A4E2E);
constexpr Color kHorseGrey = Rgb(0x9A958C);
constexpr Color kRobe = Rgb(0x6B5236);
constexpr Color kSnow = Rgb(0xF4F7FA);

// The parts of a key: "battle.troop.5.ff2010.12.r" -> battle, troop, 5, ...
std::vector<std::string_view> Parts(std::string_view key) {
  // Splits at every dot and keeps empty pieces: an empty key gives one empty part, and "a..b"
  // gives "a", "" and "b". The views point into the caller's string, so that string must outlive
  // them.
  std::vector<std::string_view> parts;
  while (true) {
    const std::size_t dot = key.find('.');
    parts.push_back(key.substr(0, dot));
    if (dot == std::string_view::npos) break;
    key.remove_prefix(dot + 1);
  }
  return parts;
}

// Accepts only a whole decimal integer: "12" gives 12, while "12x", an empty text or a number too
// large for int give the fallback.
int Number(std::string_view text, int fallback) {
  int value = fallback;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

// Only exactly six hex digits are read as a colour, such as "ff2010"; a shorter, longer or non-hex
// text gives mid grey.
Color Colour(std::string_view hex) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
  if (error != std::errc() || end != hex.data() + hex.size() || hex.size() != 6) return Rgb(0x808080);
  return Rgb(value);
}

// An army's colour as cloth dyes it: the pure colours of the set-up file,
// softened towards the map's earth so that they sit in the painted world.
Color Dyed(Color colour) { return Mix(colour, Rgb(0x6E5A40), 0.38f); }

// ---- the field -------------------------------------------------------------

struct Ground {
  // A view into the key given to PaintBattlePicture; the ground is painted within that call, so
  // the view never outlives the key.
  std::string_view kind;  // field, village, cave, ruins, castle
  // Clamped to 0..5 by the caller; 0 draws no walls even for a castle, stages 1 and 2 give a
  // palisade and 3 to 5 give stone.
  int stage = 0;
  char holder = 'n';      // l, r: who holds the walls
  bool winter = false;
};

// Blends top to bottom, then shades each pixel by fractal noise and turns the few pixels whose
// hash exceeds 0.985 into fleck colour. The noise frequency is set against the longer side (140
// units across it), so a small and a large canvas show the same pattern, stretched wider than tall
// by the 0.35 and 0.5 factors.
void Soil(Canvas& c, Color top, Color bottom, Color fleck, std::uint32_t seed) {
  const int w = c.Width(), h = c.Height();
  const float scale = 140.0f / static_cast<float>(std::max(w, h));
  for (int y = 0; y < h; ++y) {
    // max(1, h - 1) keeps a one-pixel-high canvas from dividing by zero; t runs from 0 on the top
    // row to 1 on the bottom one.
    const float t = static_cast<float>(y) / static_cast<float>(std::max(1, h - 1));
    const Color base = Mix(top, bottom, t);
    for (int x = 0; x < w; ++x) {
      const float n = Fractal(static_cast<float>(x) * scale * 0.35f, static_cast<float>(y) * scale * 0.5f, 4, seed);
      Color px = Shade(base, 0.86f + n * 0.28f);
      const float grain = HashUnit(x, y, seed + 7);
      if (grain > 0.985f) px = Mix(px, fleck, 0.55f);
      c.Set(x, y, px);
    }
  }
}

// Draws in order shadow, trunk, an ink disc 1.2 pixels wider than the crown as its outline, the
// lit crown, four lighter blobs placed by `seed`, and a snow cap in winter.
void Tree(Canvas& c, Vec2 at, float r, bool winter, std::uint32_t seed) {
  c.FillEllipse(at + Vec2{r * 0.3f, r * 0.95f}, r * 1.0f, r * 0.35f, kShadow);
  c.StrokeLine(at + Vec2{0, r * 0.9f}, at + Vec2{0, r * 0.2f}, r * 0.28f, kTimber);
  const Color leaf = winter ? Rgb(0x4E6458) : Rgb(0x5F8436);
  c.FillCircle(at, r + 1.2f, kInk);
  c.FillCircle(at, r, Paint::Linear(at - Vec2{r, r}, Shade(leaf, 1.25f), at + Vec2{r, r}, Shade(leaf, 0.75f)));
  Scatter s(seed);
  for (int k = 0; k < 4; ++k)
    c.FillCircle(at + Vec2{s.Range(-r, r) * 0.6f, s.Range(-r, r) * 0.6f}, r * 0.35f, Shade(leaf, 1.15f));
  if (winter) c.FillEllipse(at - Vec2{0, r * 0.45f}, r * 0.8f, r * 0.45f, Rgb(0xFFFFFF, 0.85f));
}

// A five-cornered stone wider than tall, lighter at the top, with its shadow offset down and right
// like the other shadows.
void Rock(Canvas& c, Vec2 at, float r, Color stone) {
  c.FillEllipse(at + Vec2{r * 0.2f, r * 0.5f}, r * 1.1f, r * 0.45f, kShadow);
  c.FillPolygon({at + Vec2{-r, r * 0.4f}, at + Vec2{-r * 0.7f, -r * 0.5f}, at + Vec2{0, -r * 0.8f},
                 at + Vec2{r * 0.8f, -r * 0.3f}, at + Vec2{r, r * 0.4f}},
                Paint::Linear(at - Vec2{0, r}, Shade(stone, 1.15f), at + Vec2{0, r}, Shade(stone, 0.7f)));
}

// `at` is the bottom-left corner of the front wall and `s` scales a 46 by 26 unit house; each roof
// is an ink triangle with a slightly larger coloured triangle over it, snow-white in winter.
void House(Canvas& c, Vec2 at, float s, Color roof, bool winter) {
  const float w = 46 * s, h = 26 * s;
  c.FillEllipse(at + Vec2{w * 0.55f, h * 0.1f}, w * 0.65f, h * 0.3f, kShadow);
  c.FillRect(at.x - 1, at.y - h - 1, at.x + w + 1, at.y + 1, kInk);
  c.FillRect(at.x, at.y - h, at.x + w, at.y, Paint::Linear(at - Vec2{0, h}, Rgb(0xE2D3AE), at, Rgb(0xB9A57E)));
  c.FillRect(at.x + w * 0.42f, at.y - h * 0.6f, at.x + w * 0.58f, at.y, Rgb(0x4A3320));
  const Color top = winter ? kSnow : roof;
  c.FillPolygon({at + Vec2{-5 * s, -h + 1}, at + Vec2{w * 0.5f, -h - 22 * s}, at + Vec2{w + 5 * s, -h + 1}}, kInk);
  c.FillPolygon({at + Vec2{-3 * s, -h}, at + Vec2{w * 0.5f, -h - 20 * s}, at + Vec2{w + 3 * s, -h}},
                Paint::Linear(at + Vec2{0, -h - 20 * s}, Shade(top, 1.1f), at + Vec2{0, -h}, Shade(top, 0.8f)));
}

// A curtain wall running down the field at `x`, its outer face towards `face`
// (+1: the attackers come from the right), with towers; a palisade for the
// smallest stages.
void Walls(Canvas& c, float x, int stage, int face, bool winter, float s) {
  const float h = static_cast<float>(c.Height());
  const bool wooden = stage <= 2;
  // Thickness grows with stone stages: stage 3 gives 28*s, stage 5 gives 36*s, while any palisade
  // is 12*s.
  const float thick = (wooden ? 12 : 16 + 4 * static_cast<float>(stage)) * s;
  const Color face1 = wooden ? kWood : kStone, face2 = wooden ? kTimber : kStoneDark;
  // The ditch before the wall.
  const float ditch = x + static_cast<float>(face) * (thick * 0.5f + 14 * s);
  c.FillRect(ditch - 9 * s, 0, ditch + 9 * s, h, winter ? Rgb(0xC8D4DE) : Rgb(0x6A5A3A, 0.7f));
  c.FillRect(x - thick / 2 - 1.5f, 0, x + thick / 2 + 1.5f, h, kInk);
  // The gradient runs towards `face`, so the outer side is always the lighter one whichever way
  // the wall faces.
  c.FillRect(x - thick / 2, 0, x + thick / 2, h,
             Paint::Linear({x - thick / 2 * static_cast<float>(face), 0}, Shade(face1, 0.8f),
                           {x + thick / 2 * static_cast<float>(face), 0}, Shade(face1, 1.1f)));
  // Stones or stakes, and the battlements on the outer side.
  const float step = (wooden ? 7 : 12) * s;
  // One course line per step down the wall, with a merlon (stone) or stake head (wood) pushed
  // towards the outer face on each course.
  for (float y = 2; y < h; y += step) {
    c.StrokeLine({x - thick / 2, y}, {x + thick / 2, y}, std::max(0.7f, 0.8f * s), WithAlpha(face2, 0.6f));
    if (!wooden) {
      const float bx = x + static_cast<float>(face) * thick * 0.32f;
      c.FillRect(bx - thick * 0.18f, y + 1, bx + thick * 0.18f, y + step * 0.55f, Shade(face1, 1.18f));
    } else {
      const float bx = x + static_cast<float>(face) * thick * 0.5f;
      c.FillCircle({bx, y + step / 2}, thick * 0.22f, Shade(face1, 1.1f));
    }
  }
  if (winter) c.FillRect(x - thick / 2 + 2, 0, x - thick / 2 + thick * 0.35f, h, Rgb(0xFFFFFF, 0.55f));
  // Towers along the wall: more and larger with every stage.
  const int towers = wooden ? 2 : stage + 1;
  // For example stage 4 gives five towers of radius 30*s; a palisade always has two of radius
  // 16*s.
  const float tr = (wooden ? 16 : 18 + 3 * static_cast<float>(stage)) * s;
  for (int t = 0; t < towers; ++t) {
    // Towers sit at the middle of equal bands: two towers land at a quarter and three quarters of
    // the height.
    const float y = h * (static_cast<float>(t) + 0.5f) / static_cast<float>(towers);
    const Vec2 at{x, y};
    c.FillEllipse(at + Vec2{tr * 0.3f, tr * 0.4f}, tr * 1.15f, tr * 0.9f, kShadow);
    c.FillCircle(at, tr + 1.5f, kInk);
    c.FillCircle(at, tr, Paint::Linear(at - Vec2{tr, tr}, Shade(face1, 1.2f), at + Vec2{tr, tr}, Shade(face1, 0.7f)));
    if (wooden) {
      c.FillPolygon({at + Vec2{-tr * 0.9f, 0}, at + Vec2{0, -tr * 1.2f}, at + Vec2{tr * 0.9f, 0}, at + Vec2{0, tr * 0.5f}},
                    winter ? kSnow : kThatch);
    } else {
      c.FillCircle(at, tr * 0.72f, Shade(face1, 0.85f));
      for (int k = 0; k < 8; ++k) {
        // Eight merlons spaced a quarter of pi apart around the tower's rim.
        const float a = static_cast<float>(k) * 0.785398f;
        c.FillCircle(at + Vec2{std::cos(a) * tr * 0.86f, std::sin(a) * tr * 0.86f}, tr * 0.16f, Shade(face1, 1.25f));
      }
      if (winter) c.FillCircle(at - Vec2{tr * 0.2f, tr * 0.2f}, tr * 0.45f, Rgb(0xFFFFFF, 0.6f));
    }
  }
}

void PaintGround(Canvas& c, const Ground& g) {
  const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
  // Every distance is written for a 520-pixel-high field and scaled by `s`, so a 260-pixel canvas
  // draws all features at half size.
  const float s = h / 520.0f;
  const bool cave = g.kind == "cave";
  if (cave) {
    Soil(c, Rgb(0x5C4B3B), Rgb(0x3E3228), Rgb(0x8A7660), 31);
  } else if (g.winter) {
    Soil(c, Rgb(0xE9EEF2), Rgb(0xD3DCE4), Rgb(0xA8B4BE), 17);
  } else {
    Soil(c, Rgb(0x93A852), Rgb(0x6E8C3A), Rgb(0x4E6A2A), 11);
  }
  // The seed depends only on the stage, holder and length of the kind name, so the same key places
  // the same features each time it is painted.
  Scatter scatter(Hash(g.stage, g.holder, static_cast<std::uint32_t>(g.kind.size())));

  if (cave) {
    // The cave's walls close in at the top and bottom; torches light the floor.
    for (const float edge : {0.0f, h}) {
      // Each jagged rim starts and ends on its edge and steps inwards 26 to 60 design units every
      // 28, closing the cave above and below.
      std::vector<Vec2> rim{{0, edge}};
      for (float x = 0; x <= w; x += 28 * s)
        rim.push_back({x, edge == 0 ? scatter.Range(26, 60) * s : h - scatter.Range(26, 60) * s});
      rim.push_back({w, edge});
      c.FillPolygon(rim, Rgb(0x2A221C));
    }
    for (int k = 0; k < 5; ++k) {
      // Five torches at 10%, 30%, ... 90% of the width, alternating near the top (even k) and near
      // the bottom (odd k).
      const Vec2 at{w * (0.1f + 0.2f * static_cast<float>(k)), k % 2 ? h - 60 * s : 60 * s};
      c.FillCircle(at, 70 * s, Rgb(0xF2B05A, 0.10f));
      c.FillCircle(at, 34 * s, Rgb(0xF7C948, 0.16f));
      c.FillCircle(at, 5 * s, Rgb(0xF7C948));
    }
    // Rocks stay out of the 70-unit bands the cave rims cover.
    for (int k = 0; k < 14; ++k) Rock(c, {scatter.Range(0, w), scatter.Range(70, h - 70) * 1.0f}, scatter.Range(5, 11) * s, Rgb(0x7A6A58));
  } else {
    // A track across the field, stones and tufts, trees along the edges.
    const Color track = g.winter ? Rgb(0xC4CCD4, 0.8f) : Rgb(0xA88B5E, 0.55f);
    std::vector<Vec2> road;
    // The track starts and ends 10 pixels past the edges so its stroke ends never show, and waves
    // 30 design units around 55% of the height.
    for (float x = -10; x <= w + 10; x += 40 * s) road.push_back({x, h * 0.55f + std::sin(x / w * 5.0f) * 30 * s});
    c.StrokePolyline(road, 34 * s, track);
    for (int k = 0; k < 90; ++k) {
      const Vec2 at{scatter.Range(0, w), scatter.Range(0, h)};
      const float len = scatter.Range(2, 5) * s;
      const Color tuft = g.winter ? Rgb(0x9AA6AE) : Rgb(0x4E6A2A);
      c.StrokeLine(at, at + Vec2{-len * 0.5f, -len * 1.3f}, std::max(0.8f, s), tuft);
      c.StrokeLine(at, at + Vec2{len * 0.5f, -len * 1.3f}, std::max(0.8f, s), tuft);
    }
    for (int k = 0; k < 10; ++k) Rock(c, {scatter.Range(0, w), scatter.Range(0, h)}, scatter.Range(3, 6) * s, kStone);
    // Trees alternate between the top and bottom edges, and may sit partly off the canvas, leaving
    // the middle free for the armies.
    for (int k = 0; k < 16; ++k) {
      const bool top = k % 2 == 0;
      const Vec2 at{scatter.Range(0, w), top ? scatter.Range(-6, 16) * s : h - scatter.Range(-6, 16) * s};
      Tree(c, at, scatter.Range(14, 22) * s, g.winter, static_cast<std::uint32_t>(k));
    }
  }

  if (g.kind == "village") {
    for (int k = 0; k < 6; ++k) {
      const float x = w * (0.12f + 0.14f * static_cast<float>(k)) + scatter.Range(-10, 10) * s;
      // Six houses along the top at 12% to 82% of the width; k of 0 and 3 get the tile roof, the
      // others thatch.
      House(c, {x, (k % 2 ? 70 : 58) * s}, s * scatter.Range(0.8f, 1.05f), k % 3 ? kThatch : kRoof, g.winter);
    }
    // A fence of stakes and one rail near the bottom edge, across the middle 80% of the width.
    for (float x = w * 0.1f; x < w * 0.9f; x += 9 * s)
      c.StrokeLine({x, h - 40 * s}, {x, h - 52 * s}, 2 * s, kWood);
    c.StrokeLine({w * 0.1f, h - 48 * s}, {w * 0.9f, h - 48 * s}, 1.6f * s, kWoodLight);
  }
  if (g.kind == "ruins") {
    for (int k = 0; k < 7; ++k) {
      // Broken wall pieces lie in the top band (40 to 90 units) or the bottom band (430 to 480),
      // again clear of the middle.
      const float x = scatter.Range(0.05f, 0.95f) * w, y = (k % 2 ? scatter.Range(40, 90) : scatter.Range(430, 480)) * s;
      const float len = scatter.Range(40, 110) * s;
      c.FillRect(x - 1.5f, y - 1.5f, x + len + 1.5f, y + 12 * s + 1.5f, kInk);
      c.FillRect(x, y, x + len, y + 12 * s, Paint::Linear({x, y}, kStone, {x, y + 12 * s}, kStoneDeep));
      for (float bx = x + 6 * s; bx < x + len; bx += 14 * s) c.StrokeLine({bx, y}, {bx, y + 12 * s}, 0.8f, kStoneDark);
      Rock(c, {x + len + 10 * s, y + 8 * s}, 6 * s, kStone);
    }
    for (int k = 0; k < 4; ++k) {
      const Vec2 at{w * (0.2f + 0.2f * static_cast<float>(k)), (k % 2 ? 110 : 410) * s};
      c.FillCircle(at, 11 * s, kInk);
      c.FillCircle(at, 10 * s, Paint::Linear(at - Vec2{10 * s, 10 * s}, kStone, at + Vec2{10 * s, 10 * s}, kStoneDeep));
      c.FillCircle(at, 5 * s, kStoneDark);
    }
  }
  if (g.kind == "castle" && g.stage > 0) {
    // The holders stand behind the wall; the stormers come across the open half.
    const int face = g.holder == 'l' ? 1 : -1;
    const float x = g.holder == 'l' ? w * 0.47f : w * 0.53f;
    Walls(c, x, g.stage, face, g.winter, s);
  }
  // Age darkens the edges, as on the map.
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) {
      // e is the distance to the nearest edge in units of 40*s, capped at 1; the darkening weight
      // 0.45*(1-e)^2 is 0.45 on the edge, about 0.11 halfway in and nothing beyond 40*s. It runs
      // last so it darkens everything drawn before.
      const float ex = std::min(static_cast<float>(x), w - 1 - static_cast<float>(x)) / (40 * s);
      const float ey = std::min(static_cast<float>(y), h - 1 - static_cast<float>(y)) / (40 * s);
      const float e = std::min({ex, ey, 1.0f});
      if (e < 1) c.Blend(x, y, Rgb(0x2A1E12), 0.45f * (1 - e) * (1 - e));
    }
}

// ---- the soldiers ------------------------------------------------------------

// Draws one soldier of a kind standing at `feet`, `h` pixels tall, facing `dir`.
class Soldier {
 public:
  // Holds the canvas by reference, so a Soldier must not outlive it; `dir` of +1 or -1 mirrors
  // every x offset so one drawing serves both facings.
  Soldier(Canvas& c, Vec2 feet, float h, float dir, Color coat) : c_(c), f_(feet), h_(h), d_(dir), coat_(coat) {}

  // A point `x` forward and `y` up from the feet, in tenths of the height.
  Vec2 At(float x, float y) const { return {f_.x + x * h_ * 0.1f * d_, f_.y - y * h_ * 0.1f}; }
  // Converts figure units to pixels with a floor of 0.6 so the thinnest strokes still show on tiny
  // figures; with h of 40, U(0.8) is 3.2 pixels.
  float U(float units) const { return std::max(0.6f, units * h_ * 0.1f); }

  // Strokes the ink one pixel wider first so the coloured line keeps a dark outline.
  void Line(Vec2 a, Vec2 b, float width, Color colour) {
    c_.StrokeLine(a, b, U(width) + 1.0f, kInk);
    c_.StrokeLine(a, b, U(width), colour);
  }
  void Ball(Vec2 at, float r, Color colour) {
    c_.FillCircle(at, U(r) + 0.7f, kInk);
    c_.FillCircle(at, U(r), colour);
  }

  // Draws legs, torso, any cross and plate line, head, helmet, any crown and banner, and the
  // weapon last so it lies over the body. The kind numbers pick the robe, the plate (3, 8, 9, 12),
  // the bare or hooded head (0, 10, 11, 13) and the extras.
  void Foot(int kind) {
    c_.FillEllipse(At(0.4f, 0), U(2.6f), U(0.7f), kShadow);
    const Color legs = Shade(coat_, 0.45f);
    Line(At(-0.7f, 0), At(-0.3f, 3.6f), 0.8f, legs);
    Line(At(0.9f, 0), At(0.4f, 3.6f), 0.8f, legs);
    Color body = coat_;
    if (kind == 13) body = kRobe;                    // monks
    if (kind == 10) body = Mix(kRobe, coat_, 0.4f);  // engineers
    const bool plate = kind == 3 || kind == 9 || kind == 8 || kind == 12;
    c_.FillPolygon({At(-1.9f, 3.2f), At(1.9f, 3.2f), At(1.4f, 7.3f), At(-1.4f, 7.3f)}, kInk);
    c_.FillPolygon({At(-1.6f, 3.4f), At(1.6f, 3.4f), At(1.2f, 7.1f), At(-1.2f, 7.1f)},
                   Paint::Linear(At(0, 7.1f), Shade(body, 1.2f), At(0, 3.4f), Shade(body, 0.75f)));
    if (kind == 8) {  // the templar's cross on white
      c_.FillPolygon({At(-1.0f, 3.8f), At(1.0f, 3.8f), At(0.8f, 6.8f), At(-0.8f, 6.8f)}, Rgb(0xF2EEE4));
      c_.StrokeLine(At(0, 4.2f), At(0, 6.5f), U(0.45f), coat_);
      c_.StrokeLine(At(-0.7f, 5.6f), At(0.7f, 5.6f), U(0.45f), coat_);
    }
    if (plate) c_.StrokeLine(At(-1.3f, 6.6f), At(1.3f, 6.6f), U(0.5f), kSteel);
    Ball(At(0, 8.3f), 1.15f, kind == 13 ? Shade(kRobe, 0.9f) : kSkin);
    if (kind == 13) c_.FillCircle(At(0.35f, 8.2f), U(0.6f), kSkin);  // the face under the hood
    const bool helmet = kind != 0 && kind != 10 && kind != 11 && kind != 13;
    if (helmet) {
      c_.FillEllipse(At(0, 8.8f), U(1.25f), U(0.75f), kSteel);
      if (plate) c_.StrokeLine(At(0.2f, 8.4f), At(1.1f, 8.4f), U(0.25f), kSteelDark);
    }
    if (kind == 12) {  // the warlord's crown and banner
      for (float x : {-0.7f, 0.0f, 0.7f}) c_.FillPolygon({At(x - 0.35f, 9.2f), At(x + 0.35f, 9.2f), At(x, 10.1f)}, kGold);
      Line(At(-1.2f, 0.2f), At(-1.2f, 12), 0.35f, kTimber);
      c_.FillPolygon({At(-1.2f, 12), At(2.2f, 11.3f), At(-1.2f, 9.6f)}, coat_);
    }
    Weapon(kind);
  }

  // A bow is a nine-point arc bulging forward up to 1.3 units, with its string pulled back to 0.6
  // units at mid height. Kinds without a case, such as 12 whose banner Foot draws, get no weapon
  // here.
  void Weapon(int kind) {
    switch (kind) {
      case 0:
      case 11: {  // a bow, drawn; the longbow as tall as the man
        const float top = kind == 11 ? 10.5f : 8.8f, bottom = kind == 11 ? 1.5f : 3.4f;
        const float mid = (top + bottom) / 2;
        std::vector<Vec2> bow;
        for (int k = 0; k <= 8; ++k) {
          const float t = static_cast<float>(k) / 8;
          const float y = bottom + (top - bottom) * t;
          bow.push_back(At(2.0f + std::sin(t * 3.14159f) * 1.3f, y));
        }
        c_.StrokePolyline(bow, U(0.45f) + 0.8f, kInk);
        c_.StrokePolyline(bow, U(0.45f), kWoodLight);
        c_.StrokeLine(At(2.0f, top), At(0.6f, mid), std::max(0.5f, U(0.12f)), Rgb(0xEEE6D0));
        c_.StrokeLine(At(0.6f, mid), At(2.0f, bottom), std::max(0.5f, U(0.12f)), Rgb(0xEEE6D0));
        break;
      }
      case 1:  // the halberd
        Line(At(1.6f, 1.0f), At(1.6f, 11.5f), 0.3f, kTimber);
        c_.FillPolygon({At(1.6f, 11.2f), At(3.0f, 10.6f), At(3.0f, 9.2f), At(1.6f, 9.8f)}, kSteel);
        break;
      case 2:  // the club
        Line(At(1.2f, 5.0f), At(2.6f, 8.6f), 0.4f, kTimber);
        Ball(At(2.7f, 8.9f), 0.7f, kWood);
        break;
      case 3:  // sword and shield
      case 9:
        Line(At(1.4f, 5.0f), At(3.4f, 9.0f), 0.3f, kSteel);
        c_.FillEllipse(At(1.5f, 5.2f), U(1.1f) + 0.8f, U(1.6f) + 0.8f, kInk);
        c_.FillEllipse(At(1.5f, 5.2f), U(1.1f), U(1.6f), kind == 9 ? kGold : Shade(coat_, 0.8f));
        c_.FillCircle(At(1.5f, 5.2f), U(0.35f), kind == 9 ? coat_ : kSteel);
        break;
      case 4:  // the two-handed sword over the shoulder
      case 8:
        Line(At(0.8f, 5.2f), At(-2.4f, 10.6f), 0.4f, kSteel);
        c_.StrokeLine(At(0.2f, 5.8f), At(1.4f, 6.4f), U(0.3f), kGold);
        break;
      case 10:  // the engineer's hammer
        Line(At(1.2f, 4.8f), At(2.2f, 8.2f), 0.3f, kTimber);
        c_.FillPolygon({At(1.5f, 8.0f), At(2.9f, 8.6f), At(2.7f, 9.2f), At(1.3f, 8.6f)}, kSteelDark);
        break;
      case 13:  // the monk's staff
        Line(At(1.4f, 0.5f), At(1.4f, 9.5f), 0.25f, kWoodLight);
        break;
      default:
        break;
    }
  }

  void Mounted(int kind) {
    // Kind 6 rides a grey, 7 a darker horse, and any other kind the plain brown.
    const Color hide = kind == 6 ? kHorseGrey : kind == 7 ? Rgb(0x5A3A22) : kHorse;
    c_.FillEllipse(At(0.3f, 0), U(5.0f), U(0.9f), kShadow);
    const Color legs = Shade(hide, 0.7f);
    for (const float x : {-2.8f, -1.8f, 1.6f, 2.6f}) Line(At(x, 0), At(x * 0.9f, 3.2f), 0.45f, legs);
    // The horse's body is centred 4.2 units up, the head polygon reaches forward, and the rider's
    // torso starts at 5.4 units so it sits on the back.
    c_.FillEllipse(At(0, 4.2f), U(3.6f) + 1, U(1.5f) + 1, kInk);
    c_.FillEllipse(At(0, 4.2f), U(3.6f), U(1.5f), Paint::Linear(At(0, 5.7f), Shade(hide, 1.2f), At(0, 2.7f), Shade(hide, 0.75f)));
    c_.FillPolygon({At(2.4f, 5.0f), At(3.3f, 7.6f), At(4.9f, 7.0f), At(4.6f, 6.2f), At(3.6f, 5.6f), At(3.2f, 4.0f)}, hide);
    c_.StrokePolyline({At(2.4f, 5.0f), At(3.3f, 7.6f), At(4.9f, 7.0f), At(4.6f, 6.2f), At(3.6f, 5.6f), At(3.2f, 4.0f)},
                      0.9f, kInk, true);
    Line(At(-3.4f, 4.8f), At(-4.4f, 2.6f), 0.4f, Shade(hide, 0.5f));  // the tail
    if (kind == 6) c_.FillEllipse(At(-0.2f, 4.0f), U(2.6f), U(0.9f), Mix(coat_, kSteel, 0.3f));  // the caparison
    // The rider.
    c_.FillPolygon({At(-1.1f, 5.4f), At(1.1f, 5.4f), At(0.8f, 8.6f), At(-0.8f, 8.6f)}, kInk);
    c_.FillPolygon({At(-0.9f, 5.6f), At(0.9f, 5.6f), At(0.6f, 8.4f), At(-0.6f, 8.4f)}, coat_);
    Ball(At(0, 9.4f), 0.85f, kSkin);
    c_.FillEllipse(At(0, 9.85f), U(0.95f), U(0.55f), kSteel);
    if (kind == 7) {
      Line(At(-1.5f, 5.0f), At(5.8f, 12.0f), 0.28f, kTimber);  // the champion's pike
      c_.FillPolygon({At(5.6f, 11.6f), At(6.5f, 12.9f), At(6.0f, 11.4f)}, kSteel);
    } else {
      // Kind 6 gets a dark shaft with a steel ball at its end; the other riders get a plain timber
      // shaft.
      Line(At(0.2f, 6.8f), At(6.2f, 8.8f), 0.3f, kind == 6 ? kSteelDark : kTimber);  // lance or mace
      if (kind == 6) Ball(At(6.2f, 8.8f), 0.55f, kSteel);
    }
  }

 private:
  Canvas& c_;
  Vec2 f_;
  float h_, d_;
  Color coat_;
};

void PaintTroop(Canvas& c, int kind, Color coat, int figures, bool right) {
  // Zero or negative counts draw nothing.
  if (figures <= 0) return;
  const bool mounted = kind == 5 || kind == 6 || kind == 7;
  const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
  // A figure's width for its height, and the rows' overlap.
  const float aspect = mounted ? 1.15f : 0.55f, rowStep = 0.62f;
  // Starts at 56 pixels or 95% of the height and shrinks by 6% per try until the grid holds every
  // figure or the size falls to 4. For 20 foot soldiers on 300 by 100 the first tries give 9 by 2,
  // and at about 49.5 pixels the grid is 10 by 2, which fits.
  float size = std::min(h * 0.95f, 56.0f);
  int cols = 1, rows = 1;
  for (; size > 4; size *= 0.94f) {
    cols = std::max(1, static_cast<int>((w - size * 0.2f) / (size * aspect)));
    rows = std::max(1, static_cast<int>((h - size) / (size * rowStep)) + 1);
    if (cols * rows >= figures) break;
  }
  // Drops rows the count cannot fill: 20 figures in 10 columns need only 2 rows.
  rows = std::min(rows, (figures + cols - 1) / cols);
  const float blockH = size + static_cast<float>(rows - 1) * size * rowStep;
  const float top = (h - blockH) / 2;
  int drawn = 0;
  for (int r = 0; r < rows; ++r) {
    // Rows are drawn top to bottom and the lower ones take whole files, so the top row gets the
    // remainder; 23 figures in 3 rows of 10 give 3, 10 and 10, and each lower row paints over the
    // one above.
    const int inRow = std::min(cols, figures - (rows - 1 - r) * cols);  // the front rows are full
    if (inRow <= 0) continue;
    const float y = top + size + static_cast<float>(r) * size * rowStep;
    // Odd rows shift half a figure so the rear figures show between the front ones.
    const float stagger = r % 2 ? size * aspect * 0.5f : 0;
    for (int k = 0; k < inRow && drawn < figures; ++k, ++drawn) {
      // The files fill from the front, the side the soldiers face.
      float x = size * aspect * 0.55f + stagger + static_cast<float>(k) * size * aspect;
      // For right-facing troops the files count from the right edge instead of the left.
      if (right) x = w - x;
      // Keeps the staggered last figure of a row from leaving the canvas.
      x = std::clamp(x, size * aspect * 0.4f, w - size * aspect * 0.4f);
      Soldier s(c, {x, y}, mounted ? size * 0.8f : size * 0.82f, right ? 1.0f : -1.0f, coat);
      if (mounted) s.Mounted(kind);
      else s.Foot(kind);
    }
  }
}

// A volley in the air: arrows on their arcs over the middle of the field,
// flying right (from the left camp), left, or both ways.
void PaintVolley(Canvas& c, bool fromLeft, bool fromRight) {
  // Arrows are at least 6 pixels long; the fixed seed places the same 26 arrows per side for any
  // given canvas size.
  const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
  const float len = std::max(6.0f, h * 0.045f);
  Scatter scatter(5);
  // Draws one arrow centred on (x, y): the shaft, a steel head past its front end and two
  // fletching strokes back from its tail.
  const auto arrow = [&](float x, float y, float dir, float tilt) {
    const Vec2 along{dir * std::cos(tilt), std::sin(tilt)};
    const Vec2 tail{x - along.x * len / 2, y - along.y * len / 2}, head{x + along.x * len / 2, y + along.y * len / 2};
    c.StrokeLine(tail, head, std::max(1.0f, len * 0.09f), Rgb(0x3A2A1A, 0.9f));
    const Vec2 side{-along.y, along.x};
    c.FillPolygon({head + along * (len * 0.22f), head + side * (len * 0.12f), head - side * (len * 0.12f)}, kSteelDark);
    c.StrokeLine(tail, tail - along * (len * 0.18f) + side * (len * 0.12f), std::max(0.8f, len * 0.06f), Rgb(0xE8DDC0));
    c.StrokeLine(tail, tail - along * (len * 0.18f) - side * (len * 0.12f), std::max(0.8f, len * 0.06f), Rgb(0xE8DDC0));
  };
  for (const bool left : {true, false}) {
    if (left ? !fromLeft : !fromRight) continue;
    const float dir = left ? 1.0f : -1.0f;
    for (int k = 0; k < 26; ++k) {
      // Where on its arc the arrow is: rising on the shooters' side, falling on the enemy's.
      const float t = scatter.Range(0.1f, 0.9f);
      const float x = left ? w * t : w * (1 - t);
      const float lane = scatter.Range(0.12f, 0.88f) * h;
      const float y = lane - std::sin(t * 3.14159f) * h * 0.08f;
      arrow(x, y, dir, (t - 0.5f) * 0.9f);
    }
  }
}

void PaintBanner(Canvas& c, Color cloth) {
  const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
  // The pole stands at 18% of the width and the swallow-tailed flag hangs from 10% to 60% of the
  // height, notched at 80% of the width.
  const float pole = w * 0.18f;
  c.StrokeLine({pole, h * 0.98f}, {pole, h * 0.04f}, std::max(1.2f, w * 0.09f), kTimber);
  c.FillCircle({pole, h * 0.05f}, std::max(1.2f, w * 0.07f), kGold);
  const std::vector<Vec2> flag{{pole, h * 0.1f}, {w * 0.95f, h * 0.16f}, {w * 0.8f, h * 0.36f},
                               {w * 0.95f, h * 0.58f}, {pole, h * 0.6f}};
  // The outline goes down first and the fill over it, keeping a dark rim round the cloth.
  c.StrokePolyline(flag, 1.4f, kInk, true);
  c.FillPolygon(flag, Paint::Linear({pole, 0}, Shade(cloth, 1.15f), {w, 0}, Shade(cloth, 0.8f)));
  c.FillCircle({w * 0.5f, h * 0.35f}, w * 0.12f, Rgb(0xF2EEE4, 0.9f));
}

}  // namespace

// Keys are battle.ground.kind.stage.holder.season, battle.troop.kind.colour.count.side,
// battle.volley.side and battle.banner.colour. Troop kinds that fail to parse become 3 and are
// clamped to 0..13, counts are clamped to 0..400, and a side other than "l" faces right;
// "battle.troop.5.ff2010.12.r" draws 12 mounted figures in the dyed colour facing right. A volley
// side other than l, r or b draws nothing but still returns true. A wrong family or part count
// returns false and leaves the canvas untouched.
bool PaintBattlePicture(std::string_view art, Canvas& canvas) {
  const std::vector<std::string_view> parts = Parts(art);
  if (parts.size() < 2 || parts[0] != "battle") return false;
  if (parts[1] == "ground" && parts.size() == 6) {
    Ground g;
    g.kind = parts[2];
    g.stage = std::clamp(Number(parts[3], 0), 0, 5);
    // Only the first letter of the holder part counts; an empty part means no holder.
    g.holder = parts[4].empty() ? 'n' : parts[4][0];
    g.winter = parts[5] == "w";
    PaintGround(canvas, g);
    return true;
  }
  if (parts[1] == "troop" && parts.size() == 6) {
    PaintTroop(canvas, std::clamp(Number(parts[2], 3), 0, 13), Dyed(Colour(parts[3])), std::clamp(Number(parts[4], 0), 0, 400),
               parts[5] != "l");
    return true;
  }
  if (parts[1] == "volley" && parts.size() == 3) {
    PaintVolley(canvas, parts[2] == "l" || parts[2] == "b", parts[2] == "r" || parts[2] == "b");
    return true;
  }
  if (parts[1] == "banner" && parts.size() == 3) {
    PaintBanner(canvas, Dyed(Colour(parts[2])));
    return true;
  }
  return false;
}

}  // namespace liege::art
