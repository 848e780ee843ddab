/*
 * Paints the game's pictures from code, by name. They cover map scenery (fields, villages, mills,
 * work yards, the lord's seat at each stage), sites, camps and sieges, status icons, buttons,
 * weapons, message pictures and stretchable interface pieces. Shared helpers build larger scenes
 * out of calls on a Pen, which holds a Canvas in its field c and takes points in a design space of
 * its own. Catalogue builds, once, a sorted map from each name to a default size and a painter.
 * PaintSprite looks a name up and paints it onto a canvas of the size asked for, falling back to a
 * placeholder. SpriteKeys, SharedPicture and SpriteSize answer questions about that same map.
 */
#include "art/sprites.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "art/army_sprites.hpp"
#include "art/battle_art.hpp"
#include "art/frontend_art.hpp"
#include "art/canvas.hpp"
#include "art/noise.hpp"
#include "art/paint_kit.hpp"

namespace liege::art {

// ---- pieces the pictures share ------------------------------------------------

// A house seen from the front left: a gable end with a door, a long side with a
// window, and the roof over the side. (x, y) is the front corner on the ground.
void House(Pen& p, float x, float y, float front, float side, float wall, float roof, Color walls, Color roofs,
           bool lit) {
  // The gable rises from the wall top to a ridge over the middle of the front. Parts are laid in
  // order (gable, side wall, roof, roof edge, door, window), so each covers what came before it.
  const float ridge = y - wall - roof;
  const float ax = x + front / 2;
  p.Shape({{x, y}, {x + front, y}, {x + front, y - wall}, {ax, ridge}, {x, y - wall}},
          p.Grad(x, ridge, walls, x + front, y, Shade(walls, 0.92f)));
  // The side wall's far edge sits side*0.25 higher than its near edge, so a side of 22 lifts its
  // far corner 5.5 units. The roof uses the same offset, so the two planes meet along one slanted
  // line.
  p.Shape({{x + front, y}, {x + front + side, y - side * 0.25f}, {x + front + side, y - wall - side * 0.25f},
           {x + front, y - wall}},
          p.Grad(x + front, y - wall, Shade(walls, 0.85f), x + front + side, y, Shade(walls, 0.7f)));
  // The roof's lower edge is pushed 1.5 units right and 1 unit down past the wall top, so it
  // overhangs the side wall instead of ending flush with it.
  p.Shape({{ax, ridge}, {ax + side, ridge - side * 0.25f}, {x + front + side + 1.5f, y - wall - side * 0.25f + 1},
           {x + front + 1.5f, y - wall + 1}},
          p.Grad(ax, ridge, Shade(roofs, 1.1f), x + front + side, y - wall, Shade(roofs, 0.75f)));
  // The gable's edge of the roof.
  p.Beam({x - 1.2f, y - wall + 1}, {ax, ridge - 0.8f}, 1.6f, Shade(roofs, 1.15f));
  // The door is centred under the ridge, 0.28 of the front wide and 0.55 of the wall high.
  p.Rect(ax - front * 0.14f, y - wall * 0.55f, ax + front * 0.14f, y, ink::kDoor);
  // The window sits halfway along the side and is raised by side*0.12 to follow the slope of the
  // receding wall. `lit` picks the lit window ink over the dark one.
  const float wx = x + front + side * 0.5f, wy = y - wall * 0.55f - side * 0.12f;
  p.Rect(wx - side * 0.12f, wy - wall * 0.2f, wx + side * 0.12f, wy + wall * 0.1f, lit ? ink::kLitWindow : ink::kWindow);
}

// A square stone tower; `roof` 0 crenellated, 1 a pointed roof, 2 none (a stump).
void Tower(Pen& p, float cx, float y, float w, float h, int roof, Color roofs) {
  // (cx, y) is the middle of the tower's foot. The body is painted first so the courses, window
  // and top lie over it. A `roof` value other than 0 or 1 leaves the top bare.
  const float x0 = cx - w / 2, x1 = cx + w / 2, top = y - h;
  p.Rect(x0, top, x1, y, p.Grad(x0, top, ink::kStone, x1, top, ink::kStoneDark));
  // Courses of stone.
  for (float k = top + 5; k < y - 1; k += 5) p.Stroke({{x0 + 0.5f, k}, {x1 - 0.5f, k}}, 0.35f, WithAlpha(ink::kStoneDeep, 0.5f));
  // The window is a slit 0.16 of the width across, starting a quarter of the way down and at most
  // 7 units tall, so tall towers keep a small window.
  p.Rect(cx - w * 0.08f, top + h * 0.25f, cx + w * 0.08f, top + h * 0.25f + std::min(7.0f, h * 0.2f), ink::kWindow);
  if (roof == 0) {
    // The crenellated top is a slab 2.4 wider than the tower, cut into teeth*2-1 equal slots, with
    // a tooth in each even slot. For w 34: teeth is 6 and the 11 slots are 34/11 ≈ 3.09 each.
    const int teeth = std::max(2, static_cast<int>(w / 5));
    const float tooth = w / static_cast<float>(teeth * 2 - 1);
    p.Rect(x0 - 1.2f, top - 1.5f, x1 + 1.2f, top + 1.5f, p.Grad(x0, top, ink::kStone, x1, top, ink::kStoneDark));
    for (int t = 0; t < teeth; ++t) {
      // Each slot is scaled by (w + 2.4)/w so the row of teeth spans the overhanging slab. For w
      // 34 the last tooth ends at x0 - 1.2 + 36.4, flush with the slab's right edge at x1 + 1.2.
      const float tx = x0 - 1.2f + static_cast<float>(t) * 2 * tooth * (w + 2.4f) / w;
      p.Rect(tx, top - 5, tx + tooth * (w + 2.4f) / w, top - 1.5f, p.Grad(tx, top, ink::kStone, x1, top, ink::kStoneDark));
    }
  } else if (roof == 1) {
    // A pointed roof overhangs the walls by 2 units on each side and rises 1.1 times the width
    // above the top.
    p.Shape({{x0 - 2, top}, {x1 + 2, top}, {cx, top - w * 1.1f}},
            p.Grad(x0, top, Shade(roofs, 1.15f), x1, top, Shade(roofs, 0.75f)));
  }
}

// A wall between two points on the ground, `h` high, with battlements.
void Wall(Pen& p, float x0, float y0, float x1, float y1, float h) {
  // The face is a parallelogram, so the wall slopes when y0 and y1 differ and stays level when
  // they are equal.
  p.Shape({{x0, y0}, {x1, y1}, {x1, y1 - h}, {x0, y0 - h}},
          p.Grad(x0, y0 - h, ink::kStone, x1, y1, ink::kStoneDark));
  // The top is divided into teeth of about five units each, at least two. Only even-numbered teeth
  // get a merlon, 3.5 high. For a wall from 20 to 100, teeth is 16 and merlons stand at 0/16, 2/16
  // … 14/16, so the last sixteenth is left bare.
  const int teeth = std::max(2, static_cast<int>(std::fabs(x1 - x0) / 5));
  for (int t = 0; t < teeth; t += 2) {
    const float a = static_cast<float>(t) / static_cast<float>(teeth), b = static_cast<float>(t + 1) / static_cast<float>(teeth);
    const float ax = x0 + (x1 - x0) * a, bx = x0 + (x1 - x0) * b;
    // Each merlon's ends are interpolated along the wall's top edge, so on a sloping wall the
    // merlons slope with it.
    const float ay = y0 + (y1 - y0) * a - h, by = y0 + (y1 - y0) * b - h;
    p.Shape({{ax, ay}, {bx, by}, {bx, by - 3.5f}, {ax, ay - 3.5f}}, ink::kStone);
  }
}

// A row of sharpened stakes between two points.
void Palisade(Pen& p, float x0, float y0, float x1, float y1, float h) {
  // Stakes are spaced about 3.2 units apart, with at least two intervals. The loop includes
  // `stakes`, so a 104-unit line gets 32 intervals and 33 stakes, with one standing on each end
  // point.
  const float length = std::hypot(x1 - x0, y1 - y0);
  const int stakes = std::max(2, static_cast<int>(length / 3.2f));
  for (int s = 0; s <= stakes; ++s) {
    const float t = static_cast<float>(s) / static_cast<float>(stakes);
    const float x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
    // Each stake is three units wide with a point 2.5 above h. Odd and even stakes alternate
    // between the two wood inks so neighbours stay distinct.
    p.Shape({{x - 1.5f, y}, {x + 1.5f, y}, {x + 1.5f, y - h}, {x, y - h - 2.5f}, {x - 1.5f, y - h}},
            s % 2 ? ink::kWood : ink::kWoodLight);
  }
}

// A banner on a pole; the cloth waves to the right.
void Banner(Pen& p, float x, float y, float h, Color cloth) {
  // (x, y) is the foot of the pole, and the cloth hangs from its top, sized from the pole's
  // height. For h 40, size is 16.8, so the cloth hangs about 12 units down and reaches about 20
  // right, with its outer edge notched in at the middle.
  p.Beam({x, y}, {x, y - h}, 1.0f, ink::kTimber);
  const float top = y - h, size = h * 0.42f;
  p.Shape({{x + 0.5f, top}, {x + size * 0.6f, top + size * 0.08f}, {x + size * 1.2f, top + size * 0.02f},
           {x + size, top + size * 0.35f}, {x + size * 1.2f, top + size * 0.7f}, {x + size * 0.6f, top + size * 0.62f},
           {x + 0.5f, top + size * 0.55f}},
          p.Grad(x, top, Shade(cloth, 1.2f), x + size, top + size, Shade(cloth, 0.8f)));
}

// (cx, y) is the middle of the tent's foot. Shadow, triangular body, a darker fill over the right
// half, door and trim stripe are laid in that order, so the trim, 2 units above the ground,
// crosses the door.
void Tent(Pen& p, float cx, float y, float w, float h, Color cloth, Color trim) {
  p.Shadow(cx + w * 0.15f, y, w * 0.6f, w * 0.16f);
  p.Shape({{cx - w / 2, y}, {cx, y - h}, {cx + w / 2, y}}, p.Grad(cx - w / 2, y - h, cloth, cx + w / 2, y, Shade(cloth, 0.72f)));
  p.Fill({{cx, y - h}, {cx + w / 2, y}, {cx + w * 0.12f, y}}, WithAlpha(Shade(cloth, 0.6f), 0.6f));
  p.Shape({{cx - w * 0.1f, y}, {cx, y - h * 0.5f}, {cx + w * 0.1f, y}}, ink::kDoor);
  p.Stroke({{cx - w / 2 + 1, y - 2}, {cx + w / 2 - 1, y - 2}}, 1.4f, trim);
}

// Two logs crossed at the foot, then an outer flame 1.8 size tall, then an inner flame 1.1 tall
// painted over it.
void Campfire(Pen& p, float x, float y, float size) {
  p.Beam({x - size, y}, {x + size, y - size * 0.3f}, size * 0.35f, ink::kTimber);
  p.Beam({x - size, y - size * 0.3f}, {x + size, y}, size * 0.35f, ink::kTimber);
  p.Fill({{x - size * 0.6f, y - size * 0.2f}, {x, y - size * 1.8f}, {x + size * 0.6f, y - size * 0.2f}}, ink::kFire);
  p.Fill({{x - size * 0.3f, y - size * 0.2f}, {x + size * 0.05f, y - size * 1.1f}, {x + size * 0.3f, y - size * 0.2f}},
         ink::kFlame);
}

void Smoke(Pen& p, float x, float y, float size) {
  for (int k = 0; k < 4; ++k) {
    const float t = static_cast<float>(k);
    // These puffs go straight to the canvas, so the point and radius are converted through P and S
    // first.
    p.c.FillCircle(p.P(x + t * size * 0.35f, y - t * size * 0.8f), p.S(size * (0.45f + t * 0.15f)),
                   WithAlpha(ink::kSmoke, 0.5f - t * 0.08f));
  }
}

// A little person: head, body and, if `spear`, a spear.
void Figure(Pen& p, float x, float y, float h, Color coat, bool spear) {
  // (x, y) is where the feet stand and h is the full height. The body is a trapezoid up to 0.62 h,
  // and the head, of radius 0.16 h, is centred at 0.78 h, so it tops out at 0.94 h.
  p.Shape({{x - h * 0.22f, y}, {x - h * 0.16f, y - h * 0.62f}, {x + h * 0.16f, y - h * 0.62f}, {x + h * 0.22f, y}},
          p.Grad(x - h * 0.2f, y - h, Shade(coat, 1.2f), x + h * 0.2f, y, Shade(coat, 0.75f)));
  p.Circle(x, y - h * 0.78f, h * 0.16f, Rgb(0xE3B98C));
  // The spear stands 0.3 h to the right and rises to 1.25 h, well above the head.
  if (spear) p.Beam({x + h * 0.3f, y + 0.5f}, {x + h * 0.3f, y - h * 1.25f}, 0.5f, ink::kTimber);
}

void Tuft(Pen& p, float x, float y, float size) {
  p.Stroke({{x - size, y}, {x - size * 0.6f, y - size * 1.2f}}, 0.6f, ink::kGrassDark);
  p.Stroke({{x, y}, {x + size * 0.1f, y - size * 1.5f}}, 0.6f, ink::kGrassDark);
  p.Stroke({{x + size, y}, {x + size * 0.7f, y - size * 1.1f}}, 0.6f, ink::kGrassDark);
}

// (x, y) is the trunk's foot. The canopy of radius r is centred 1.5 r above it, overlapping the
// trunk's top, and a faint highlight is set up and to the left on it.
void SmallTree(Pen& p, float x, float y, float r) {
  p.Shadow(x + r * 0.5f, y, r * 1.1f, r * 0.35f);
  p.Beam({x, y}, {x, y - r}, r * 0.22f, ink::kTimber);
  p.Circle(x, y - r * 1.5f, r, p.Grad(x - r, y - r * 2.5f, Rgb(0x86A34A), x + r, y - r * 0.5f, Rgb(0x4E6B2A)));
  p.c.FillCircle(p.P(x - r * 0.3f, y - r * 1.85f), p.S(r * 0.35f), Rgb(0xA8BD62, 0.8f));
}

namespace {

// ---- fields --------------------------------------------------------------------

// The patch of a field, slightly irregular, inset from its place by the hedge.
void FieldPatch(Pen& p, const Paint& soil) {
  // At least two pixels of land show between neighbouring fields, however small.
  const float ix = std::max(3.0f, p.UnitsX(2.5f)), iy = std::max(3.0f, p.UnitsY(2.5f));
  // The patch spans the whole 100×100 design square less the inset. Its mid-side points bulge out
  // by one unit so the hedge line is not quite straight. Fields are added with the stretch flag
  // set, so this one shape serves every field size.
  p.Shape({{ix, iy + 1}, {50, iy}, {100 - ix, iy + 1}, {100 - ix + 1, 50}, {100 - ix, 100 - iy}, {50, 100 - iy + 1},
           {ix, 100 - iy}, {ix - 1, 50}},
          soil);
}

// Straight furrows across the field.
void Furrows(Pen& p, Color colour, float spacing, float width, float slant = 0.35f) {
  // Each line runs from (k, 0) to (k + 100·slant, 100). k starts at -60 and runs to 160 so slanted
  // lines still reach the patch's corners.
  for (float k = -60; k < 160; k += spacing) {
    const float x0 = k, x1 = k + 100 * slant;
    // Clip the line to the patch's box.
    float ya = 6, yb = 94;
    // Lines are clipped to the box 6..94, first by height, then by x. For slant 0.35 and k -20: at
    // y 6, x is -17.9, and at y 94, x is 12.9, so the start moves to x 6, y 6 + 23.9/0.35 ≈ 74.3.
    float xa = x0 + (x1 - x0) * ya / 100, xb = x0 + (x1 - x0) * yb / 100;
    // A line that lies wholly left or wholly right of the box is skipped.
    if (xb < 6 || xa > 94) continue;
    if (xa < 6) ya += (6 - xa) / slant, xa = 6;
    if (xb > 94) yb -= (xb - 94) / slant, xb = 94;
    p.Stroke({{xa, ya}, {xb, yb}}, width, colour);
  }
}

void Sheaf(Pen& p, float x, float y, float h) {
  p.Shape({{x - h * 0.3f, y}, {x - h * 0.1f, y - h * 0.55f}, {x - h * 0.35f, y - h}, {x + h * 0.35f, y - h},
           {x + h * 0.1f, y - h * 0.55f}, {x + h * 0.3f, y}},
          p.Grad(x - h * 0.3f, y - h, ink::kGoldLight, x + h * 0.3f, y, ink::kGoldDark));
  p.Stroke({{x - h * 0.15f, y - h * 0.55f}, {x + h * 0.15f, y - h * 0.55f}}, 0.8f, ink::kTimber);
}

void Cow(Pen& p, float x, float y, float size, bool brown) {
  const Color hide = brown ? Rgb(0x9A6036) : Rgb(0xEFE8DA);
  p.Ellipse(x + size * 0.45f, y + size * 0.55f, size * 0.9f, size * 0.2f, ink::kShadow, false);
  for (float leg : {-0.5f, -0.25f, 0.3f, 0.5f}) p.Stroke({{x + leg * size, y}, {x + leg * size, y + size * 0.5f}}, size * 0.12f, ink::kLine);
  p.Ellipse(x, y, size * 0.7f, size * 0.35f, hide);
  if (!brown) p.Ellipse(x + size * 0.15f, y - size * 0.05f, size * 0.22f, size * 0.15f, Rgb(0x3A302A), false);
  p.Ellipse(x - size * 0.75f, y - size * 0.15f, size * 0.22f, size * 0.18f, hide);
}

void Fence(Pen& p, float x0, float y0, float x1, float y1) {
  p.Stroke({{x0, y0 - 2}, {x1, y1 - 2}}, 0.9f, ink::kTimber);
  p.Stroke({{x0, y0 - 4.5f}, {x1, y1 - 4.5f}}, 0.9f, ink::kTimber);
  const float length = std::hypot(x1 - x0, y1 - y0);
  const int posts = std::max(2, static_cast<int>(length / 12));
  for (int k = 0; k <= posts; ++k) {
    const float t = static_cast<float>(k) / static_cast<float>(posts);
    const float x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
    p.Stroke({{x, y}, {x, y - 6}}, 1.2f, ink::kTimber);
  }
}

// Paints one field into the 100×100 design square by its state name. Each state lays its own
// patch, then its marks, and a state not listed gets the bare patch. The soil gradient is built
// once for "plain", "crops.spring" and that fallback.
void Field(Pen& p, std::string_view state) {
  const Paint soil = p.Grad(0, 0, ink::kSoil, 100, 100, ink::kSoilDark);
  if (state == "plain") {
    FieldPatch(p, soil);
    Furrows(p, WithAlpha(ink::kSoilDark, 0.8f), 7, 1.6f);
    // A second, lighter pass at a slightly different slant lies beside the dark furrows, giving
    // each one a ridge.
    Furrows(p, WithAlpha(Rgb(0xA98259), 0.5f), 7, 0.8f, 0.36f);
  } else if (state == "crops.autumn") {
    FieldPatch(p, p.Grad(0, 0, Rgb(0xE5C25C), 100, 100, Rgb(0xC0922E)));
    Furrows(p, WithAlpha(Rgb(0xA87A22), 0.7f), 8, 1.4f, 0.1f);
    // Five sheaves 22 tall, placed by hand across the stubble.
    for (const Vec2& s : {Vec2{24, 40}, Vec2{50, 62}, Vec2{76, 38}, Vec2{34, 84}, Vec2{70, 86}}) Sheaf(p, s.x, s.y, 22);
  } else if (state == "crops.winter") {
    FieldPatch(p, p.Grad(0, 0, Rgb(0x7A6350), 100, 100, Rgb(0x5A4838)));
    Furrows(p, WithAlpha(Rgb(0xE9EEF0), 0.75f), 7, 2.2f);
    // Snow lies in four patches over the dark soil and pale furrows.
    for (const Vec2& s : {Vec2{20, 30}, Vec2{64, 22}, Vec2{40, 70}, Vec2{80, 72}})
      p.Ellipse(s.x, s.y, 14, 9, Rgb(0xF4F6F6, 0.85f), false);
  } else if (state == "crops.spring") {
    FieldPatch(p, soil);
    Furrows(p, WithAlpha(ink::kSoilDark, 0.7f), 8, 1.6f, 0.1f);
    Furrows(p, Rgb(0x8CC04E), 8, 1.8f, 0.1f);
  } else if (state == "crops.summer") {
    FieldPatch(p, p.Grad(0, 0, Rgb(0xB8C250), 100, 100, Rgb(0x8A9A38)));
    Furrows(p, WithAlpha(Rgb(0x6E7E2A), 0.8f), 6, 1.8f, 0.1f);
    Furrows(p, WithAlpha(Rgb(0xD9D27A), 0.6f), 6, 0.8f, 0.12f);
  } else if (state == "cattle") {
    FieldPatch(p, p.Grad(0, 0, Rgb(0x9DBB5E), 100, 100, Rgb(0x6F9040)));
    for (const Vec2& t : {Vec2{15, 20}, Vec2{60, 15}, Vec2{85, 55}, Vec2{30, 70}, Vec2{55, 85}}) Tuft(p, t.x, t.y, 3);
    // Fence rails run across the top and the bottom of the pasture before the cows are painted, so
    // the cows stand in front of them.
    Fence(p, 4, 12, 96, 12);
    Fence(p, 4, 94, 96, 94);
    Cow(p, 32, 44, 16, false);
    Cow(p, 68, 66, 15, true);
    Cow(p, 72, 32, 12, false);
  } else if (state == "ruined") {
    FieldPatch(p, p.Grad(0, 0, Rgb(0x4E4034), 100, 100, Rgb(0x2E2620)));
    Furrows(p, WithAlpha(ink::kAsh, 0.5f), 9, 1.2f);
    for (const Vec2& s : {Vec2{24, 36}, Vec2{66, 60}, Vec2{44, 80}}) p.Ellipse(s.x, s.y, 12, 7, Rgb(0x8C857C, 0.6f), false);
    Smoke(p, 64, 40, 10);
  } else if (state == "leased") {
    FieldPatch(p, p.Grad(0, 0, Rgb(0xA9B85A), 100, 100, Rgb(0x7C9140)));
    // Strips worked by the tenants, each their own.
    for (int strip = 0; strip < 4; ++strip) {
      // Four strips 22 wide span 6 to 94, and the odd ones are tinted. A divider is drawn on the
      // left edge of each, at 6, 28, 50 and 72.
      const float x0 = 6 + static_cast<float>(strip) * 22;
      if (strip % 2) p.Rect(x0, 6, x0 + 22, 94, WithAlpha(Rgb(0xD8BE62), 0.85f), false);
      p.Stroke({{x0, 6}, {x0, 94}}, 1.0f, WithAlpha(ink::kSoilDark, 0.7f));
    }
    // A signboard with a gold disc stands on a post in the lower right.
    p.Beam({80, 80}, {80, 52}, 1.6f, ink::kTimber);
    p.Rect(70, 52, 90, 62, ink::kWoodLight);
    p.Circle(80, 57, 3, ink::kGold);
  } else {
    FieldPatch(p, soil);
  }
}

// ---- the county's places ---------------------------------------------------------

void Village(Pen& p, int look) {  // 0 thriving, 1 burnt, 2 risen in revolt
  // `look` picks the picture. 1 chars walls and roofs and adds smoke and a fallen beam; 2 lights
  // the two front houses' windows and adds a banner, two figures and a fire; any other value gives
  // the thriving village. The catalogue gives it a design space 124 wide to fit the tree at 104.
  const bool burnt = look == 1;
  const Color walls = burnt ? ink::kCharred : ink::kWall;
  const Color roof1 = burnt ? Rgb(0x2A2420) : ink::kThatch, roof2 = burnt ? Rgb(0x2A2420) : ink::kTile;
  p.Shadow(62, 88, 58, 8);
  // Parts are laid from back to front: the tree and the two houses standing highest, then the
  // well, then the two lower houses, so nearer buildings cover farther ones.
  SmallTree(p, 104, 46, 9);
  House(p, 18, 50, 18, 22, 14, 11, walls, roof2);
  House(p, 62, 44, 16, 20, 13, 10, walls, roof1);
  // The well on the green.
  p.Ellipse(60, 64, 6, 3, ink::kStone);
  p.Ellipse(60, 63, 4, 1.8f, ink::kWindow, false);
  House(p, 6, 82, 20, 26, 15, 12, walls, roof1, look == 2);
  House(p, 68, 86, 18, 24, 14, 12, walls, roof2, look == 2);
  if (burnt) {
    Smoke(p, 30, 40, 12);
    Smoke(p, 80, 70, 10);
    p.Beam({40, 84}, {52, 72}, 1.2f, ink::kCharred);
  }
  if (look == 2) {
    Banner(p, 52, 92, 40, Rgb(0x8E2A22));
    Figure(p, 40, 98, 16, ink::kRebels);
    Figure(p, 60, 98, 15, Rgb(0x7A5A3A));
    Campfire(p, 100, 96, 5);
  }
}

// A tapering tower with door, round window and thatched cap. The hub at (50, 42) carries four
// sails, or, when burnt, two charred stumps and smoke.
void Windmill(Pen& p, bool burnt) {
  const Color body = burnt ? ink::kCharred : ink::kWall;
  p.Shadow(54, 97, 30, 5);
  p.Shape({{32, 98}, {36, 48}, {64, 48}, {68, 98}}, p.Grad(32, 48, body, 68, 98, Shade(body, 0.7f)));
  p.Rect(45, 82, 55, 98, ink::kDoor);
  p.Circle(50, 64, 3, ink::kWindow);
  p.Shape({{32, 50}, {50, 32}, {68, 50}}, p.Grad(32, 32, burnt ? Rgb(0x2A2420) : ink::kThatch, 68, 50,
                                                   burnt ? Rgb(0x1E1A18) : ink::kThatchDark));
  const Vec2 hub{50, 42};
  if (burnt) {
    p.Beam(hub, {34, 30}, 2, ink::kCharred);
    p.Beam(hub, {60, 56}, 2, ink::kCharred);
    Smoke(p, 46, 26, 9);
  } else {
    for (int k = 0; k < 4; ++k) {
      // The arms point along the diagonals, at 45°, 135°, 225° and 315°. d is an arm's direction
      // and n its perpendicular, so each sail is a strip 8 wide on one side of its arm, from 10 to
      // 40 units out.
      const float a = kPi / 4 + static_cast<float>(k) * kPi / 2;
      const Vec2 d{std::cos(a), std::sin(a)}, n{-d.y, d.x};
      const Vec2 tip = hub + d * 40;
      p.Beam(hub, tip, 1.5f, ink::kTimber);
      const Vec2 a0 = hub + d * 10, a1 = tip;
      p.Shape({a0, a1, a1 + n * 8, a0 + n * 8}, WithAlpha(ink::kCloth, 0.9f));
      // Cross-bars sit at 0.3, 0.55 and 0.8 of the arm's length, because the loop stops before t
      // reaches 1.
      for (float t = 0.3f; t < 1.0f; t += 0.25f) p.Stroke({hub + d * (40 * t), hub + d * (40 * t) + n * 8}, 0.5f, ink::kTimber);
    }
  }
  // The hub is painted last, over the roots of the arms or stumps.
  p.Circle(hub.x, hub.y, 3, ink::kTimber);
}

// "wood" and "stone" have their own yards; every other kind gets the mine. The catalogue gives
// this a design space 104 wide.
void Cutter(Pen& p, std::string_view kind) {
  p.Shadow(50, 92, 46, 7);
  if (kind == "wood") {
    SmallTree(p, 14, 60, 11);
    SmallTree(p, 96, 56, 10);
    House(p, 26, 78, 18, 24, 13, 10, ink::kWood, ink::kThatch);
    // Stacked logs: the ends of the trunks.
    for (int row = 0; row < 3; ++row)
      for (int k = 0; k < 4 - row; ++k) {
        // Logs are stacked in a pyramid of 4, 3 and 2. Each row is shifted right by half the
        // 7-unit spacing and raised 6.5, so every upper log rests between two below it.
        const float x = 62 + static_cast<float>(k) * 7 + static_cast<float>(row) * 3.5f, y = 92 - static_cast<float>(row) * 6.5f;
        p.Circle(x, y, 3.3f, p.Grad(x - 3, y - 3, ink::kWoodLight, x + 3, y + 3, ink::kWood));
        // The dark heart of each log goes straight onto the canvas through P and S.
        p.c.FillCircle(p.P(x, y), p.S(1), ink::kTimber);
      }
    // The chopping block with its axe.
    p.Rect(46, 88, 56, 96, ink::kWood);
    p.Beam({50, 88}, {58, 76}, 1.2f, ink::kWoodLight);
    p.Shape({{56, 74}, {62, 76}, {59, 80}}, ink::kStoneDark);
  } else if (kind == "stone") {
    // A cliff face with cut steps, blocks waiting and a hoist.
    p.Shape({{4, 92}, {10, 40}, {30, 28}, {58, 34}, {72, 56}, {66, 92}},
            p.Grad(10, 30, ink::kStone, 66, 92, ink::kStoneDeep));
    // Two dark seams across the cliff suggest the cut steps.
    p.Stroke({{14, 60}, {40, 56}, {60, 62}}, 0.8f, ink::kStoneDeep);
    p.Stroke({{10, 76}, {36, 72}, {64, 78}}, 0.8f, ink::kStoneDeep);
    for (const Vec2& b : {Vec2{72, 92}, Vec2{86, 92}, Vec2{79, 82}})
      p.Rect(b.x - 6, b.y - 8, b.x + 6, b.y, p.Grad(b.x - 6, b.y - 8, ink::kStone, b.x + 6, b.y, ink::kStoneDark));
    // The hoist is an upright post with a jib to the left and a rope hanging from its end.
    p.Beam({92, 96}, {92, 50}, 1.6f, ink::kTimber);
    p.Beam({92, 52}, {72, 46}, 1.4f, ink::kTimber);
    p.Stroke({{74, 47}, {74, 62}}, 0.5f, ink::kLine);
    Figure(p, 46, 96, 16, Rgb(0x7A6A4A), false);
  } else {
    // The mine: a timbered mouth in the hillside, a cart of ore, a spoil heap.
    p.Shape({{2, 94}, {14, 46}, {40, 30}, {70, 36}, {86, 60}, {92, 94}},
            p.Grad(14, 34, Rgb(0x9A8C70), 86, 94, Rgb(0x5E5444)));
    // The dark mouth is laid first, and the three timbers are drawn over its edges to frame it.
    p.Shape({{30, 94}, {30, 62}, {54, 62}, {54, 94}}, Rgb(0x1C1814));
    p.Beam({30, 94}, {30, 60}, 2.2f, ink::kWood);
    p.Beam({54, 94}, {54, 60}, 2.2f, ink::kWood);
    p.Beam({27, 60}, {57, 60}, 2.4f, ink::kWood);
    p.Stroke({{20, 98}, {100, 98}}, 1.0f, ink::kStoneDeep);
    p.Shape({{62, 92}, {60, 80}, {84, 80}, {82, 92}}, ink::kWood);
    for (const Vec2& o : {Vec2{66, 78}, Vec2{72, 76}, Vec2{78, 78}}) p.Circle(o.x, o.y, 3, Rgb(0x5A6470));
    p.Circle(66, 94, 3, ink::kTimber);
    p.Circle(78, 94, 3, ink::kTimber);
  }
}

// ---- the lord's seat -------------------------------------------------------------

// A banner over the seat, unless its lord is gone.
void Pennant(Pen& p, float x, float y, float h, Color cloth) {
  // A colour with zero alpha, as FallenSeat passes, draws no banner.
  if (cloth.a > 0) Banner(p, x, y, h, cloth);
}

// `banner` is the colour of the flags over the seat; a seat without a lord
// (`banner` clear) flies none.
void Seat(Pen& p, std::string_view level, Color banner = ink::kPlayer) {
  // `level` names the seat's stage, running from houses behind a fence through site, keep, bailey,
  // fort and stronghold to castle. Each stage returns after painting, and a level not listed falls
  // through to a lone tower at the end. The catalogue gives a design space 122 wide.
  p.Shadow(62, 94, 60, 8);
  if (level == "none") {
    SmallTree(p, 16, 70, 10);
    House(p, 34, 84, 26, 40, 24, 16, ink::kWall, ink::kTile, true);
    House(p, 86, 92, 14, 18, 11, 9, ink::kWood, ink::kThatch);
    Fence(p, 4, 98, 118, 98);
    return;
  }
  if (level == "site") {
    // Foundations pegged out, a half-raised wall, scaffolding and a crane.
    p.Shape({{20, 96}, {96, 96}, {112, 80}, {36, 80}}, Rgb(0xA58F68));
    Wall(p, 24, 94, 70, 94, 14);
    for (float x = 72; x <= 104; x += 8) p.Beam({x, 94}, {x, 58}, 1.0f, ink::kWoodLight);
    for (float y = 90; y >= 60; y -= 10) p.Beam({70, y}, {106, y}, 1.0f, ink::kWoodLight);
    p.Beam({14, 96}, {14, 30}, 2.0f, ink::kTimber);
    p.Beam({8, 34}, {46, 26}, 1.6f, ink::kTimber);
    p.Stroke({{42, 27}, {42, 52}}, 0.5f, ink::kLine);
    p.Rect(38, 52, 46, 58, ink::kStone);
    for (const Vec2& b : {Vec2{100, 100}, Vec2{112, 100}, Vec2{106, 92}})
      p.Rect(b.x - 5, b.y - 7, b.x + 5, b.y, p.Grad(b.x, b.y - 7, ink::kStone, b.x + 5, b.y, ink::kStoneDark));
    Figure(p, 56, 100, 14, Rgb(0x6A5A3A), false);
    return;
  }
  if (level == "keep") {
    Palisade(p, 8, 98, 112, 98, 10);
    // The pennant's foot at 27 is the top of the merlons: the tower top is 88 - 56 = 32, and the
    // merlons rise 5 above it.
    Tower(p, 60, 88, 34, 56, 0);
    p.Rect(54, 74, 66, 88, ink::kDoor);
    Pennant(p, 60, 27, 18, banner);
    return;
  }
  if (level == "bailey") {
    // The inner palisade and keep come first, then the outer palisades and gate towers lower down,
    // so the front line covers the back.
    Palisade(p, 14, 72, 106, 72, 9);
    Tower(p, 60, 76, 30, 52, 0);
    Pennant(p, 60, 19, 16, banner);
    Palisade(p, 6, 98, 48, 98, 12);
    Palisade(p, 72, 98, 114, 98, 12);
    Tower(p, 52, 100, 9, 22, 0);
    Tower(p, 68, 100, 9, 22, 0);
    p.Rect(55, 86, 65, 100, ink::kDoor);
    return;
  }
  if (level == "fort") {
    Wall(p, 20, 66, 100, 66, 12);
    Tower(p, 60, 68, 28, 52, 0);
    // The flag stands on the keep's merlons: 68 - 52 - 5 = 11.
    Pennant(p, 60, 11, 14, banner);
    Wall(p, 14, 98, 106, 98, 18);
    Tower(p, 12, 100, 16, 34, 0);
    Tower(p, 108, 100, 16, 34, 0);
    p.Shape({{53, 98}, {53, 88}, {60, 83}, {67, 88}, {67, 98}}, ink::kDoor);
    return;
  }
  // "stronghold" and "castle" share one plan. The castle switches to pointed roofs, a narrower and
  // taller keep, an extra turret and three more pennants.
  const bool castle = level == "castle";
  if (level == "stronghold" || castle) {
    Wall(p, 14, 64, 106, 64, 12);
    Tower(p, 16, 66, 16, 36, castle ? 1 : 0, ink::kSlate);
    Tower(p, 104, 66, 16, 36, castle ? 1 : 0, ink::kSlate);
    Tower(p, 60, 70, castle ? 30 : 34, castle ? 58 : 52, castle ? 1 : 0, castle ? ink::kTile : ink::kSlate);
    if (castle) {
      Tower(p, 44, 72, 10, 42, 1, ink::kTile);
      Pennant(p, 60, 6, 14, banner);
      Pennant(p, 16, 9, 10, banner);
    } else {
      Pennant(p, 60, 13, 14, banner);
    }
    Wall(p, 8, 98, 112, 98, castle ? 20 : 22);
    Tower(p, 10, 100, 18, 40, castle ? 1 : 0, castle ? ink::kTile : ink::kSlate);
    Tower(p, 110, 100, 18, 40, castle ? 1 : 0, castle ? ink::kTile : ink::kSlate);
    // The gatehouse.
    Tower(p, 60, 100, 22, castle ? 34 : 32, 0);
    p.Shape({{54, 100}, {54, 86}, {60, 81}, {66, 86}, {66, 100}}, ink::kDoor);
    for (float x = 56; x < 66; x += 3) p.Stroke({{x, 84}, {x, 100}}, 0.5f, Rgb(0x222222));
    if (castle) Pennant(p, 110, 48, 12, banner);
    return;
  }
  Tower(p, 60, 96, 30, 50, 0);
}

// The seat of a fallen lord: the same walls, no flag over them, blackened by
// fire, still smoking.
void FallenSeat(Pen& p, std::string_view level) {
  // The seat is painted first with no banner, then darkened in place pixel by pixel. Smoke and
  // embers are added after that pass so they keep their own colours.
  Seat(p, level, kClear);
  Canvas& c = p.c;
  const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) {
      const Color was = c.Get(x, y);
      // Transparent pixels are skipped, so the space around the seat stays clear.
      if (was.a <= 0) continue;
      // Soot lies thickest in patches and higher up, where the flames licked.
      const float soot = Fractal(static_cast<float>(x) / w * 5, static_cast<float>(y) / h * 4, 3, 77);
      // t is how far a pixel moves toward the charred ink: at least 0.35, plus up to 0.5 in sooty
      // patches and up to 0.15 near the top, capped at 0.92. A sooty pixel in the top row reaches
      // 1.0 and is cut to 0.92; a clean pixel in the bottom row stays at 0.35.
      const float t = std::clamp(0.35f + 0.5f * SmoothStep(0.35f, 0.7f, soot) + 0.15f * (1 - static_cast<float>(y) / h), 0.0f, 0.92f);
      // The pixel's own alpha is kept, so soft edges stay soft after the mix.
      c.Set(x, y, WithAlpha(Mix(was, ink::kCharred, t), was.a));
    }
  // Low enough that the plumes stay inside the picture over the tallest tower.
  Smoke(p, 44, 64, 9);
  Smoke(p, 86, 74, 8);
  for (const Vec2& ember : {Vec2{40, 92}, Vec2{74, 94}, Vec2{96, 90}})
    p.c.FillCircle(p.P(ember), p.S(1.6f), WithAlpha(ink::kFire, 0.85f));
}

// ---- sites on the map -----------------------------------------------------------------

void Site(Pen& p, std::string_view site) {
  // Paints one map site by name in a 100×100 design square, and an unknown name gets a plain stone
  // disc. The stone gradient is built once here and shared by several sites.
  const Paint stone = p.Grad(20, 20, ink::kStone, 80, 100, ink::kStoneDeep);
  if (site == "dolmen") {
    p.Shadow(50, 94, 40, 6);
    p.Shape({{24, 94}, {22, 56}, {36, 54}, {38, 94}}, stone);
    p.Shape({{62, 94}, {62, 56}, {76, 58}, {78, 94}}, stone);
    p.Shape({{12, 58}, {18, 44}, {84, 40}, {90, 54}, {80, 60}}, p.Grad(20, 40, Rgb(0xD2CAB6), 80, 60, ink::kStoneDark));
    Tuft(p, 46, 96, 4);
  } else if (site == "adolmen") {
    p.Shadow(50, 92, 46, 8);
    // Seven standing stones, each a pointed slab 10 wide and 25 tall above its foot.
    const Vec2 stones[] = {{30, 66}, {50, 62}, {70, 66}, {14, 80}, {86, 80}, {34, 96}, {66, 96}};
    for (const Vec2& s : stones)
      p.Shape({{s.x - 5, s.y}, {s.x - 4, s.y - 20}, {s.x, s.y - 25}, {s.x + 4, s.y - 20}, {s.x + 5, s.y}}, stone);
    p.Ellipse(50, 82, 6, 3, Rgb(0xC8D8C0, 0.8f));
  } else if (site == "cross") {
    p.Shadow(50, 96, 30, 5);
    p.Shape({{28, 98}, {30, 88}, {70, 88}, {72, 98}}, stone);
    p.Shape({{44, 88}, {44, 40}, {26, 40}, {26, 28}, {44, 28}, {44, 10}, {56, 10}, {56, 28}, {74, 28}, {74, 40}, {56, 40}, {56, 88}},
            p.Grad(30, 10, Rgb(0xD6CEB8), 70, 90, ink::kStoneDark));
    // The ring on the cross is stroked straight on the canvas, with radius and width converted
    // through S.
    p.c.StrokeCircle(p.P(50, 34), p.S(13), p.S(3), ink::kStoneDark);
  } else if (site == "chapel" || site == "gchapel") {
    // The greater chapel gets a longer nave, a taller and wider spire with a round window, and a
    // bigger gold cross. The lesser one gets a smaller spire and cross.
    const bool great = site == "gchapel";
    p.Shadow(54, 94, 48, 6);
    if (great) {
      House(p, 40, 94, 24, 50, 30, 16, ink::kWall, ink::kSlate);
      Tower(p, 26, 96, 22, 58, 1, ink::kSlate);
      p.c.FillCircle(p.P(52, 70), p.S(5), ink::kLitWindow);
      p.c.StrokeCircle(p.P(52, 70), p.S(5), p.Line(), ink::kLine);
      p.Beam({26, 14}, {26, 2}, 1.2f, ink::kGold);
      p.Beam({21, 6}, {31, 6}, 1.2f, ink::kGold);
    } else {
      House(p, 34, 94, 24, 40, 24, 14, ink::kWall, ink::kTile);
      Tower(p, 24, 96, 16, 44, 1, ink::kTile);
      p.Beam({24, 35}, {24, 24}, 1.0f, ink::kGold);
      p.Beam({20, 28}, {28, 28}, 1.0f, ink::kGold);
    }
  } else if (site == "hut") {
    p.Shadow(52, 94, 38, 6);
    p.Rect(24, 70, 76, 94, p.Grad(24, 70, ink::kWoodLight, 76, 94, ink::kWood));
    p.Shape({{14, 74}, {50, 30}, {86, 74}}, p.Grad(20, 30, ink::kThatch, 86, 74, ink::kThatchDark));
    p.Rect(44, 78, 56, 94, ink::kDoor);
    Smoke(p, 60, 26, 8);
  } else if (site == "obelisk") {
    p.Shadow(54, 96, 30, 5);
    p.Shape({{30, 98}, {32, 88}, {68, 88}, {70, 98}}, stone);
    p.Shape({{40, 88}, {44, 20}, {56, 20}, {60, 88}}, p.Grad(40, 20, Rgb(0xD8D0BC), 60, 88, ink::kStoneDark));
    p.Shape({{44, 20}, {50, 8}, {56, 20}}, ink::kGoldLight);
    for (float y = 34; y < 80; y += 12) p.Stroke({{47, y}, {53, y}}, 0.8f, ink::kStoneDeep);
  } else if (site == "statue") {
    p.Shadow(52, 96, 30, 5);
    p.Shape({{30, 98}, {32, 70}, {68, 70}, {70, 98}}, stone);
    const Paint bronze = p.Grad(40, 10, Rgb(0x9FB3A2), 62, 70, Rgb(0x4F6A5C));
    p.Shape({{40, 70}, {42, 40}, {58, 40}, {60, 70}}, bronze);
    p.Circle(50, 32, 7, bronze);
    p.Beam({60, 44}, {70, 12}, 1.6f, Rgb(0xB8C8BC));
    p.Beam({64, 26}, {74, 28}, 1.2f, Rgb(0x9FB3A2));
  } else if (site == "tavern") {
    p.Shadow(54, 94, 48, 6);
    House(p, 16, 94, 32, 40, 26, 20, ink::kWall, ink::kThatch, true);
    p.Beam({14, 58}, {4, 58}, 1.0f, ink::kTimber);
    p.Rect(3, 60, 11, 70, ink::kWoodLight);
    p.Circle(7, 65, 2, ink::kGold, false);
    // Two barrels stand beside the tavern, each an upright ellipse whose bottom rests on its
    // point.
    for (const Vec2& b : {Vec2{84, 94}, Vec2{94, 94}}) p.Ellipse(b.x, b.y - 5, 4.5f, 6, p.Grad(b.x - 4, b.y - 10, ink::kWoodLight, b.x + 4, b.y, ink::kWood));
  } else if (site == "battlefield") {
    p.Shape({{4, 96}, {20, 72}, {50, 62}, {80, 70}, {96, 96}}, p.Grad(20, 62, ink::kGrass, 80, 96, ink::kGrassDark));
    // Three broken stakes lean to the right across the field.
    for (const Vec2& s : {Vec2{24, 88}, Vec2{70, 86}, Vec2{48, 80}})
      p.Beam(s, s + Vec2{8, -20}, 0.9f, ink::kTimber);
    p.Ellipse(36, 86, 6, 7, ink::kRival1);
    p.Ellipse(62, 90, 6, 7, ink::kAllies);
    // Two swords crossed over the field.
    p.Beam({30, 70}, {70, 26}, 2.0f, Rgb(0xD8DCE0));
    p.Beam({70, 70}, {30, 26}, 2.0f, Rgb(0xD8DCE0));
    p.Beam({26, 62}, {38, 74}, 2.0f, ink::kGold);
    p.Beam({62, 74}, {74, 62}, 2.0f, ink::kGold);
  } else if (site == "ruins") {
    p.Shadow(50, 94, 48, 6);
    // The two ragged wall stumps and the standing pier share the stone gradient. A lintel stone
    // sits on the pier and rubble lies at its foot.
    p.Shape({{6, 94}, {6, 50}, {14, 44}, {18, 56}, {26, 40}, {30, 60}, {34, 94}}, stone);
    p.Shape({{40, 94}, {40, 64}, {48, 58}, {54, 70}, {58, 62}, {62, 94}}, stone);
    p.Rect(70, 56, 80, 94, stone);
    p.Shape({{68, 56}, {82, 56}, {82, 50}, {68, 50}}, ink::kStone);
    for (const Vec2& r : {Vec2{36, 96}, Vec2{64, 96}, Vec2{90, 94}, Vec2{20, 98}}) p.Ellipse(r.x, r.y, 4, 2.5f, ink::kStoneDark);
    p.Rect(14, 66, 20, 76, ink::kWindow);
  } else if (site == "cave") {
    p.Shape({{2, 96}, {10, 56}, {32, 34}, {62, 30}, {86, 48}, {98, 96}},
            p.Grad(20, 30, Rgb(0xA79A80), 90, 96, Rgb(0x5E5444)));
    // The cave mouth is a dark pointed arch, with a row of stone teeth hanging from its top.
    p.Shape({{30, 96}, {32, 72}, {50, 58}, {68, 72}, {70, 96}}, Rgb(0x15120E));
    for (float x = 38; x < 64; x += 7) p.Fill({{x, 66}, {x + 3, 74}, {x + 6, 66}}, Rgb(0x7A6E58));
    Tuft(p, 14, 96, 4);
    Tuft(p, 84, 96, 4);
  } else {
    p.Circle(50, 60, 30, ink::kStone);
  }
}

// A strongbox: body, sloping lid, two straps, a gold rim, a lock plate with a keyhole, and a
// glint. Its default size is 30×26.
void Chest(Pen& p) {
  p.Shadow(52, 94, 44, 6);
  p.Rect(8, 50, 92, 94, p.Grad(8, 50, ink::kWoodLight, 92, 94, ink::kWood));
  p.Shape({{8, 50}, {14, 28}, {86, 28}, {92, 50}}, p.Grad(8, 28, Rgb(0xCC9A5E), 92, 50, ink::kWood));
  for (float x : {22.0f, 78.0f}) p.Rect(x - 4, 28, x + 4, 94, ink::kGoldDark);
  p.Rect(6, 48, 94, 53, ink::kGold);
  p.Rect(43, 52, 57, 68, ink::kGold);
  p.Circle(50, 60, 2.5f, ink::kLine, false);
  p.c.FillCircle(p.P(30, 36), p.S(3), Rgb(0xFFF4C0, 0.8f));
}

// The catalogue gives a design space 112 wide, so the sack and banner at 104 fit.
void TradePost(Pen& p) {
  p.Shadow(54, 94, 50, 6);
  // Two stalls under striped awnings, crates and sacks before them.
  for (const Vec2& s : {Vec2{8, 92}, Vec2{54, 80}}) {
    p.Rect(s.x, s.y - 16, s.x + 38, s.y, p.Grad(s.x, s.y - 16, ink::kWoodLight, s.x + 38, s.y, ink::kWood));
    p.Beam({s.x + 1, s.y}, {s.x + 1, s.y - 34}, 1.2f, ink::kTimber);
    p.Beam({s.x + 37, s.y}, {s.x + 37, s.y - 34}, 1.2f, ink::kTimber);
    p.Shape({{s.x - 4, s.y - 28}, {s.x + 4, s.y - 42}, {s.x + 34, s.y - 42}, {s.x + 42, s.y - 28}}, ink::kCloth);
    for (int k = 0; k < 4; ++k) {
      // Awning stripes run from a on the lower edge, 12 apart, to b on the upper edge, 7.5 apart.
      // This follows the awning narrowing from 46 units below to 30 above, so every stripe leans
      // toward the middle.
      const float a = s.x - 4 + static_cast<float>(k) * 12, b = s.x + 4 + static_cast<float>(k) * 7.5f;
      p.Fill({{a, s.y - 28}, {b, s.y - 42}, {b + 3.75f, s.y - 42}, {a + 6, s.y - 28}}, ink::kRival1);
    }
    for (const Vec2& g : {Vec2{s.x + 8, s.y - 18}, Vec2{s.x + 18, s.y - 18}, Vec2{s.x + 28, s.y - 18}})
      p.Circle(g.x, g.y, 3, g.x < s.x + 12 ? Rgb(0xC84C2C) : (g.x < s.x + 22 ? ink::kGold : Rgb(0x7EA040)));
  }
  p.Rect(90, 84, 102, 96, ink::kWood);
  p.Ellipse(104, 92, 6, 6, p.Grad(98, 86, Rgb(0xE0CFA0), 110, 98, Rgb(0xB09A68)));
  Banner(p, 104, 70, 24, ink::kGold);
}

void Outpost(Pen& p) {
  p.Shadow(52, 94, 44, 6);
  // A watchtower on four legs, its platform roofed, a palisade at its foot.
  for (float x : {36.0f, 64.0f}) p.Beam({x, 94}, {x + (x < 50 ? 4.0f : -4.0f), 40}, 2.0f, ink::kWood);
  p.Beam({38, 80}, {62, 56}, 1.0f, ink::kTimber);
  p.Beam({62, 80}, {38, 56}, 1.0f, ink::kTimber);
  p.Rect(30, 34, 70, 44, p.Grad(30, 34, ink::kWoodLight, 70, 44, ink::kWood));
  p.Beam({33, 34}, {33, 22}, 1.0f, ink::kTimber);
  p.Beam({67, 34}, {67, 22}, 1.0f, ink::kTimber);
  p.Shape({{26, 24}, {50, 8}, {74, 24}}, p.Grad(26, 8, ink::kThatch, 74, 24, ink::kThatchDark));
  Banner(p, 50, 8, 12, ink::kPlayer);
  Palisade(p, 4, 98, 30, 98, 12);
  Palisade(p, 70, 98, 96, 98, 12);
}

// Two tents trimmed in `banner`, a tall banner and a fire. `rebels` adds a figure and a small
// flame by it.
void Camp(Pen& p, Color banner, bool rebels) {
  Tent(p, 34, 90, 44, 40, ink::kCloth, banner);
  Tent(p, 72, 80, 30, 28, Shade(ink::kCloth, 0.92f), banner);
  Banner(p, 58, 96, 56, banner);
  Campfire(p, 84, 96, 5);
  if (rebels) {
    Figure(p, 14, 98, 20, ink::kRebels);
    p.Shape({{16, 72}, {18, 66}, {20, 72}}, ink::kFire);
  }
}

// A besieger's camp: a trebuchet and a tent in the lord's colours.
void Siege(Pen& p, Color lord) {
  // The tent and the figure wear `lord`; the catalogue gives a design space 112 wide.
  p.Shadow(54, 94, 50, 6);
  Tent(p, 92, 94, 22, 20, ink::kCloth, lord);
  // A trebuchet: its frame, the throwing arm and the counterweight.
  p.Beam({18, 94}, {38, 48}, 2.2f, ink::kWood);
  p.Beam({58, 94}, {38, 48}, 2.2f, ink::kWood);
  p.Beam({14, 94}, {64, 94}, 2.4f, ink::kTimber);
  p.Beam({26, 74}, {50, 74}, 1.4f, ink::kTimber);
  // From the pivot, the long arm rises to (76, 14), where a sling hangs to the stone. The short
  // arm drops to the counterweight box.
  p.Beam({38, 48}, {76, 14}, 1.8f, ink::kWoodLight);
  p.Beam({38, 48}, {26, 58}, 1.8f, ink::kWoodLight);
  p.Rect(18, 56, 32, 70, ink::kStoneDark);
  p.Stroke({{76, 14}, {70, 30}}, 0.6f, ink::kLine);
  p.Circle(70, 32, 3.5f, ink::kStone);
  p.Circle(38, 48, 2.5f, ink::kTimber);
  Figure(p, 70, 98, 16, lord);
}

// The alarm of war: a bronze bell swinging in its wooden yoke, struck so hard
// the air rings round it, a red pennon of war tied to the beam.
void AlarmBell(Pen& p) {
  // Two posts and a beam form the yoke, with a rope hanging from the middle to the bell.
  p.Beam({14, 96}, {20, 14}, 3.2f, ink::kTimber);
  p.Beam({86, 96}, {80, 14}, 3.2f, ink::kTimber);
  p.Beam({10, 16}, {90, 16}, 3.6f, ink::kWood);
  p.Stroke({{50, 18}, {52, 28}}, 1.6f, ink::kLine);
  // The bell, swung to the right.
  const Paint bronze = p.Grad(36, 28, Rgb(0xF0C46A), 72, 78, Rgb(0x8A5A1E));
  p.Shape({{46, 28}, {60, 30}, {66, 46}, {72, 66}, {80, 74}, {36, 70}, {40, 62}, {40, 44}}, bronze);
  p.Beam({38, 68}, {79, 72}, 1.6f, Rgb(0x6E4414));
  p.Circle(56, 80, 5, Rgb(0x5A3A14));
  // The ringing.
  for (int k = 0; k < 3; ++k) {
    // Three arcs on each side at r 8, 14 and 20, growing fainter with alpha 0.9, 0.68 and 0.46.
    // The right arcs bulge out from x 84 and the left ones mirror them from 28.
    const float r = 8 + static_cast<float>(k) * 6;
    p.c.StrokePolyline({p.P(84 + r * 0.3f, 44 - r * 0.6f), p.P(86 + r * 0.55f, 50), p.P(84 + r * 0.3f, 56 + r * 0.6f)},
                       p.S(2.2f), WithAlpha(ink::kFire, 0.9f - static_cast<float>(k) * 0.22f));
    p.c.StrokePolyline({p.P(28 - r * 0.3f, 44 - r * 0.6f), p.P(26 - r * 0.55f, 50), p.P(28 - r * 0.3f, 56 + r * 0.6f)},
                       p.S(2.2f), WithAlpha(ink::kFire, 0.9f - static_cast<float>(k) * 0.22f));
  }
  // The war pennon in the first rival's ink is painted last, over the left end of the beam.
  p.Shape({{20, 18}, {34, 22}, {30, 28}, {36, 36}, {20, 34}}, p.Grad(20, 18, Shade(ink::kRival1, 1.2f), 36, 36, Shade(ink::kRival1, 0.7f)));
}

// A flag planted on a place the lord has claimed: its pole driven into a heap
// of earth and stones.
void Flag(Pen& p, Color cloth) {
  // A pole, a mound with two stones and a gold finial, then a swallowtailed cloth notched in at
  // (74, 34) with a gold roundel laid over it.
  p.Shadow(30, 96, 24, 4);
  p.Beam({20, 94}, {20, 6}, 2.4f, ink::kTimber);
  p.Shape({{4, 98}, {10, 90}, {20, 87}, {32, 90}, {38, 98}}, p.Grad(10, 86, ink::kSoil, 36, 98, ink::kSoilDark));
  p.Ellipse(10, 95, 4, 3, ink::kStone);
  p.Ellipse(31, 96, 3.5f, 2.5f, ink::kStoneDark);
  p.Circle(20, 5, 3, ink::kGold);
  p.Shape({{22, 10}, {92, 14}, {74, 34}, {92, 54}, {22, 50}},
          p.Grad(22, 10, Shade(cloth, 1.2f), 92, 54, Shade(cloth, 0.75f)));
  p.Circle(46, 30, 8, ink::kGold);
  p.Circle(46, 30, 4, Shade(cloth, 0.9f), false);
}

// ---- the symbols of the status panel -------------------------------------------

void Icon(Pen& p, std::string_view what) {
  // Paints one status icon by name in a 100×100 design square, and a name not listed leaves the
  // canvas untouched.
  if (what == "gold") {
    for (int k = 0; k < 4; ++k) {
      // Four coins are stacked upward 11 apart, starting at 86.
      const float y = 86 - static_cast<float>(k) * 11;
      p.Ellipse(42, y, 30, 11, p.Grad(12, y - 11, ink::kGoldLight, 72, y + 11, ink::kGoldDark));
    }
    // The top coin, at 86 - 33 = 53, is repainted flat gold with an inner rim so it reads as the
    // face of the pile.
    p.Ellipse(42, 53, 30, 11, ink::kGold);
    p.Ellipse(42, 53, 20, 6, ink::kGoldLight, false);
    p.Ellipse(76, 84, 18, 8, p.Grad(58, 76, ink::kGoldLight, 94, 92, ink::kGoldDark));
  } else if (what == "wood") {
    const Vec2 logs[] = {{30, 80}, {64, 80}, {47, 54}};
    for (const Vec2& l : logs) {
      // Each log is a body running right from its end, with its round end face and a growth ring
      // laid over the left side.
      p.Shape({{l.x - 14, l.y - 14}, {l.x + 30, l.y - 22}, {l.x + 30, l.y + 6}, {l.x - 14, l.y + 14}},
              p.Grad(l.x, l.y - 22, ink::kWoodLight, l.x, l.y + 14, ink::kWood));
      p.Circle(l.x - 14, l.y, 14, p.Grad(l.x - 28, l.y - 14, Rgb(0xE6C28C), l.x, l.y + 14, Rgb(0xB58A55)));
      p.c.StrokeCircle(p.P(l.x - 14, l.y), p.S(7), p.S(1.5f), ink::kWood);
    }
  } else if (what == "stone") {
    const Vec2 blocks[] = {{8, 92}, {52, 92}, {30, 56}};
    for (const Vec2& b : blocks) {
      p.Shape({{b.x, b.y}, {b.x + 40, b.y}, {b.x + 40, b.y - 30}, {b.x, b.y - 30}},
              p.Grad(b.x, b.y - 30, Rgb(0xD6CFBE), b.x + 40, b.y, ink::kStoneDark));
      p.Stroke({{b.x + 4, b.y - 12}, {b.x + 24, b.y - 14}}, 1.2f, ink::kStoneDeep);
    }
  } else if (what == "ore") {
    p.Shape({{8, 92}, {14, 66}, {36, 56}, {52, 70}, {50, 92}}, p.Grad(10, 56, Rgb(0x7A8290), 50, 92, Rgb(0x3C424C)));
    p.Shape({{40, 92}, {46, 54}, {70, 40}, {92, 60}, {94, 92}}, p.Grad(46, 40, Rgb(0x8C95A4), 94, 92, Rgb(0x40464F)));
    // Three flecks of gold sit in the two rocks, placed straight on the canvas.
    for (const Vec2& g : {Vec2{26, 70}, Vec2{68, 56}, Vec2{78, 74}}) p.c.FillCircle(p.P(g), p.S(4), Rgb(0xE2C070));
  } else if (what == "crops") {
    for (int k = -3; k <= 3; ++k) {
      // Seven stalks fan out from the base, and stalk k leans to x 50 + 10k with its ear 6|k|
      // lower. The ears at k = ±3 hang at 32, against 14 in the middle.
      const float kf = static_cast<float>(k);
      const Vec2 top{50 + kf * 10, 14 + std::fabs(kf) * 6};
      p.Stroke({{50 + kf * 2, 96}, top}, 2.4f, ink::kGoldDark);
      p.Ellipse(top.x, top.y, 4.5f, 10, p.Grad(top.x - 4, top.y - 10, ink::kGoldLight, top.x + 4, top.y + 10, ink::kGoldDark));
    }
    p.Rect(38, 60, 62, 68, ink::kTimber);
  } else if (what == "meat") {
    p.Beam({66, 40}, {92, 14}, 7, Rgb(0xF2EAD8));
    p.Circle(92, 10, 6, Rgb(0xF2EAD8));
    p.Circle(98, 16, 6, Rgb(0xF2EAD8));
    p.Ellipse(42, 64, 36, 28, p.Grad(10, 36, Rgb(0xD36A4A), 78, 92, Rgb(0x8A2E20)));
    p.Ellipse(34, 58, 16, 10, Rgb(0xF0A088, 0.7f), false);
  } else if (what == "people") {
    Figure(p, 34, 96, 70, ink::kAllies, false);
    Figure(p, 68, 96, 62, ink::kRival1, false);
  } else if (what == "happiness") {
    p.Circle(50, 54, 40, p.Grad(14, 14, ink::kGoldLight, 86, 94, ink::kGold));
    p.Circle(36, 44, 5, ink::kLine, false);
    p.Circle(64, 44, 5, ink::kLine, false);
    p.Stroke({{30, 64}, {40, 74}, {50, 77}, {60, 74}, {70, 64}}, 4, ink::kLine);
  } else if (what == "health") {
    p.Shape({{50, 94}, {10, 52}, {8, 32}, {18, 16}, {34, 12}, {50, 26}, {66, 12}, {82, 16}, {92, 32}, {90, 52}},
            p.Grad(10, 12, Rgb(0xE8584A), 90, 94, Rgb(0x9A2020)));
    p.c.FillCircle(p.P(30, 32), p.S(7), Rgb(0xFFFFFF, 0.55f));
  }
}

}  // namespace

// ---- the pictures of the screens ------------------------------------------------

// A filled shape of any number of points, outlined in ink.
void Poly(Pen& p, const std::vector<Vec2>& design, const Paint& fill, bool outline) {
  // Design points go through P one by one. The outline is stroked before the fill, so the fill
  // covers its inner half; outline false skips it.
  std::vector<Vec2> points;
  for (const Vec2& v : design) points.push_back(p.P(v));
  if (outline) p.c.StrokePolyline(points, p.Line() * 1.6f, ink::kLine, true);
  p.c.FillPolygon(points, fill);
}
void Polyline(Pen& p, const std::vector<Vec2>& design, float width, const Paint& paint) {
  std::vector<Vec2> points;
  for (const Vec2& v : design) points.push_back(p.P(v));
  // The width is given in design units and becomes pixels through S. It is held to at least 0.7 so
  // thin lines keep some width on small pictures.
  p.c.StrokePolyline(points, std::max(p.S(width), 0.7f), paint);
}
namespace {

// The wheel of the year: a quarter for each season around a golden hub.
void YearWheel(Pen& p) {
  // The colours of the four quarters, in the order they are laid clockwise from the left.
  const Color seasons[] = {Rgb(0x9CC05A), ink::kGold, Rgb(0xD0702A), Rgb(0xE4ECF2)};
  // The dark disc is 2 units larger than the wedges, leaving a rim around the wheel.
  p.Circle(50, 52, 44, ink::kLine);
  for (int q = 0; q < 4; ++q) {
    std::vector<Vec2> wedge = {{50, 52}};
    for (int k = 0; k <= 12; ++k) {
      // Quarter q runs from q·90° - 180° to (q + 1)·90° - 180° in 12 steps. With y pointing down,
      // quarter 0 covers left to top and the rest follow clockwise.
      const float t = (static_cast<float>(q) + static_cast<float>(k) / 12) * kPi / 2 - kPi;
      wedge.push_back({50 + std::cos(t) * 42, 52 + std::sin(t) * 42});
    }
    Poly(p, wedge, p.Grad(10, 10, Shade(seasons[q], 1.15f), 90, 94, Shade(seasons[q], 0.8f)));
  }
  p.Circle(50, 52, 10, p.Grad(40, 42, ink::kGoldLight, 60, 62, ink::kGoldDark));
}

// The evenly dark sheet laid over the whole screen between turns.
void Fade(Canvas& c, float alpha) {
  // Every pixel is set to one colour at the given alpha, not blended, so nothing already on the
  // canvas survives. The catalogue builds seven of these at alphas of 0.85·k/6, so fade.3 is
  // 0.425.
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) c.Set(x, y, Rgb(0x0E0A06, alpha));
}

// An hourglass turned by `turn` quarters of a half turn; `sand` is how much is
// still in the upper bulb (0..1).
void Hourglass(Pen& p, float turn, float sand) {
  // Tilted, it is drawn smaller so that its corners stay in the picture.
  const float a = turn * kPi / 4, k = turn == 0 ? 1.0f : (static_cast<int>(turn) % 2 ? 0.76f : 0.92f);
  // Each quarter of `turn` is 45°. The scale k is 1 upright, 0.76 at odd quarters where the frame
  // lies diagonal, and 0.92 at even ones such as turn 2, lying on its side. r rotates and scales
  // each design point about (50, 52).
  const float ca = std::cos(a) * k, sa = std::sin(a) * k;
  const auto r = [&](float x, float y) { return Vec2{50 + (x - 50) * ca - (y - 52) * sa, 52 + (x - 50) * sa + (y - 52) * ca}; };
  p.Shape({r(30, 18), r(70, 18), r(54, 50), r(70, 84), r(30, 84), r(46, 50)}, Rgb(0xDCE8E6, 0.55f));
  if (turn == 0) {
    // Upright, the upper sand's surface lies at 46 - 18·sand and narrows down to the neck at 49.
    // For sand 0.7 it lies at 33.4, 8.3 units each side of the centre.
    const float top = 46 - sand * 18;
    p.Fill({r(50 - (50 - top) * 0.5f, top), r(50 + (50 - top) * 0.5f, top), r(51.5f, 49), r(48.5f, 49)}, ink::kGold);
    p.Stroke({r(50, 49), r(50, 80)}, 1.4f, ink::kGold);
    // The lower heap's peak rises as sand drains: 84 - 20·(1 - sand), so 78 at sand 0.7 and 70 at
    // sand 0.3.
    const float pile = 84 - (1 - sand) * 20;
    p.Fill({r(34, 84), r(50, pile), r(66, 84)}, p.Grad(40, pile, ink::kGoldLight, 60, 84, ink::kGoldDark));
  } else {
    // Sand slides to the low side of the upper bulb.
    p.Fill({r(34, 22), r(66, 22), r(56, 40), r(44, 40)}, p.Grad(34, 22, ink::kGoldLight, 66, 40, ink::kGoldDark));
  }
  // The posts and caps are drawn last, over the ends of the glass.
  for (float x : {27.0f, 73.0f}) p.Beam(r(x, 16), r(x, 86), 2.2f, ink::kWood);
  for (float y : {12.0f, 88.0f}) p.Shape({r(20, y - 5), r(80, y - 5), r(80, y + 5), r(20, y + 5)}, p.Grad(20, y - 5, ink::kWoodLight, 80, y + 5, ink::kTimber));
}

// A haft runs from `hand` to `end`, and the blade is placed in the frame AxisFrom builds on those
// two points.
void Tool(Pen& p, Vec2 hand, Vec2 end) {
  p.Beam(hand, end, 2.2f, ink::kWood);
  const Axis a = AxisFrom(hand, end);
  p.Shape({a(34, -3), a(34, 14), a(40, 16), a(40, -3)}, p.Grad(end.x - 8, end.y, kSteel, end.x + 8, end.y + 10, kSteelDark));
}

// A ring of ten stones around a shallow pit. When `used`, a worker with a tool stands in it;
// otherwise a small gold pennant on a stake marks it free.
void Slot(Pen& p, bool used) {
  p.Ellipse(50, 88, 40, 9, Rgb(0x8A6440, 0.35f), false);
  for (int k = 0; k < 10; ++k) {
    const float t = static_cast<float>(k) / 10 * 2 * kPi;
    p.Ellipse(50 + std::cos(t) * 40, 88 + std::sin(t) * 9, 4.5f, 3, p.Grad(46, 84, ink::kStone, 54, 92, ink::kStoneDark));
  }
  if (used) {
    Figure(p, 46, 90, 76, Rgb(0x8A5A30), false);
    Tool(p, {58, 64}, {84, 24});
  } else {
    p.Beam({50, 88}, {50, 50}, 2.2f, ink::kWood);
    p.Shape({{50, 50}, {76, 56}, {50, 64}}, ink::kGoldLight);
  }
}

}  // namespace

// Parts are placed in the Axis's frame and laid in this order. The blade runs from grip + 1 to
// `length`, its point tapering over 2.2 widths, with a fuller along its middle. The grip runs from
// 2 to `grip`, a crossguard six widths across sits at `grip`, and the pommel sits at the origin.
void Sword(Pen& p, const Axis& a, float length, float width, float grip, Color guard) {
  p.Shape({a(grip + 1, -width), a(length - width * 2.2f, -width), a(length, 0), a(length - width * 2.2f, width), a(grip + 1, width)},
          p.Grad(a(0, -width).x, a(0, -width).y, kSteel, a(0, width).x, a(0, width).y, kSteelDark));
  p.Stroke({a(grip + 4, 0), a(length - width * 3, 0)}, width * 0.3f, WithAlpha(kSteelDark, 0.6f));
  p.Beam(a(2, 0), a(grip, 0), width * 0.9f, ink::kTimber);
  p.Beam(a(grip, -width * 3), a(grip, width * 3), width * 0.8f, guard);
  p.Circle(a(0, 0).x, a(0, 0).y, width * 1.1f, guard);
}

namespace {

// Two equal swords on mirrored diagonals, the second painted over the first.
void CrossedSwords(Pen& p) {
  Sword(p, AxisFrom({18, 90}, {86, 12}), 100, 4.5f, 18);
  Sword(p, AxisFrom({82, 90}, {14, 12}), 100, 4.5f, 18);
}

void Scroll(Pen& p, bool seal) {
  p.Rect(20, 20, 80, 80, p.Grad(20, 20, Rgb(0xF2E4BC), 80, 80, Rgb(0xD4BC86)));
  for (float y : {18.0f, 82.0f}) {
    p.Ellipse(50, y, 34, 7, p.Grad(16, y - 7, Rgb(0xE8D6A6), 84, y + 7, Rgb(0xB69C64)));
    p.Ellipse(16, y, 4, 7, Rgb(0xC4A972));
  }
  // Lines of writing sit at 32, 41, 50, 59 and 68, and only the last, past 60, stops short at 54.
  for (float y = 32; y < 72; y += 9) p.Stroke({{28, y}, {y > 60 ? 54.0f : 72.0f, y}}, 1.6f, Rgb(0x6A5438, 0.7f));
  if (seal) {
    // The seal's two ribbon tails are laid first, so the wax disc covers their tops.
    p.Fill({{60, 70}, {56, 96}, {63, 90}, {68, 96}, {66, 70}}, Rgb(0x8E2A22));
    p.Circle(64, 70, 10, p.Grad(54, 60, Rgb(0xD0483A), 74, 80, Rgb(0x8E2A22)));
    p.Circle(64, 70, 5, Rgb(0xA83428), false);
  }
}

// A skull on a pole, with a ragged pennon in the first rival's ink behind it.
void Skull(Pen& p) {
  p.Beam({12, 94}, {74, 30}, 2.2f, ink::kTimber);
  p.Shape({{56, 46}, {96, 40}, {80, 58}, {94, 74}, {62, 66}}, p.Grad(56, 40, Shade(ink::kRival1, 1.1f), 96, 74, Shade(ink::kRival1, 0.6f)));
  p.Ellipse(40, 50, 26, 24, p.Grad(20, 26, Rgb(0xF2EAD6), 60, 74, Rgb(0xB8AC90)));
  p.Rect(28, 64, 52, 82, p.Grad(28, 64, Rgb(0xE8DFC8), 52, 82, Rgb(0xB8AC90)));
  p.Ellipse(31, 52, 6, 7, ink::kLine, false);
  p.Ellipse(49, 52, 6, 7, ink::kLine, false);
  p.Fill({{40, 60}, {36, 68}, {44, 68}}, ink::kLine);
  for (float x : {34.0f, 40.0f, 46.0f}) p.Stroke({{x, 72}, {x, 82}}, 1.2f, ink::kLine);
}

// A nave with its spire set back on the roof, and a gold cross whose top reaches 0.5, near the
// picture's upper edge.
void Church(Pen& p) {
  p.Shadow(54, 94, 46, 6);
  House(p, 12, 94, 36, 40, 34, 22, ink::kWall, ink::kSlate);
  Tower(p, 30, 50, 16, 18, 1, ink::kSlate);
  p.Beam({30, 8}, {30, 0.5f}, 1.0f, ink::kGold);
  p.Beam({26.5f, 4}, {33.5f, 4}, 1.0f, ink::kGold);
}

// Paints one weapon or armour by name; a name not listed draws nothing. Most share the axis from
// (16, 90) to (86, 14), which is about 103 units long, matching `len`.
void Weapon(Pen& p, std::string_view what) {
  const Axis a = AxisFrom({16, 90}, {86, 14});
  const float len = 103;
  if (what == "bow") {
    const Axis b = AxisFrom({20, 86}, {84, 14});
    std::vector<Vec2> limb;
    // The bow's limb is 21 points along its own axis, bowed out by 26·sin(πt), so it is widest at
    // the middle.
    for (int k = 0; k <= 20; ++k) {
      const float t = static_cast<float>(k) / 20;
      limb.push_back(b(t * 96, -std::sin(t * kPi) * 26));
    }
    // The limb is painted twice, a wider dark pass and then a narrower wood pass over it, so it
    // gets an outline.
    Polyline(p, limb, 7, ink::kLine);
    Polyline(p, limb, 4, p.Grad(20, 86, ink::kWoodLight, 84, 14, ink::kWood));
    p.Stroke({b(0, 0), b(96, 0)}, 1.0f, ink::kCloth);
    p.Beam(b(48, 4), b(48, -44), 1.2f, ink::kWoodLight);
    p.Shape({b(42, -42), b(48, -54), b(54, -42)}, kSteel);
    p.Fill({b(44, 6), b(48, 0), b(52, 6), b(48, 12)}, ink::kRival1);
  } else if (what == "club") {
    p.Shape({a(0, -3), a(len * 0.55f, -6), a(len * 0.9f, -12), a(len, -6), a(len, 6), a(len * 0.9f, 12), a(len * 0.55f, 6), a(0, 3)},
            p.Grad(20, 20, ink::kWoodLight, 80, 80, ink::kTimber));
    // Three studs: the one at 62 sits on one side at offset -3, and the two past 70 sit on the
    // other at 6.
    for (float u : {62.0f, 80.0f, 92.0f}) p.c.FillCircle(p.P(a(u, u > 70 ? 6.0f : -3.0f)), p.S(2.2f), ink::kTimber);
    p.Beam(a(4, 0), a(22, 0), 3.5f, ink::kSoilDark);
  } else if (what == "sword") {
    Sword(p, a, len, 5, 20);
  } else if (what == "twohand") {
    Sword(p, a, len, 4.2f, 30, kSteelDark);
    p.Beam(a(16, 0), a(28, 0), 3.8f, ink::kRival1);
  } else if (what == "helebard" || what == "pike") {
    // The pike's shaft is drawn slightly thicker than the halberd's.
    p.Beam(a(0, 0), a(len - 16, 0), what == "pike" ? 3.2f : 2.6f, ink::kWood);
    p.Shape({a(len - 22, -4), a(len - 14, -5), a(len, 0), a(len - 14, 5), a(len - 22, 4)},
            p.Grad(70, 10, kSteel, 90, 30, kSteelDark));
    if (what == "helebard") {
      p.Shape({a(len - 32, 3), a(len - 36, 22), a(len - 24, 26), a(len - 14, 20), a(len - 20, 3)}, p.Grad(60, 20, kSteel, 90, 50, kSteelDark));
      p.Shape({a(len - 28, -3), a(len - 24, -14), a(len - 20, -3)}, kSteelDark);
    } else {
      p.Beam(a(len - 26, -5), a(len - 26, 5), 1.6f, ink::kLine);
      p.Beam(a(30, 0), a(42, 0), 3.4f, ink::kSoilDark);
      // A pennon streaming back from below the head.
      p.Shape({a(len - 28, 1), a(len - 50, 16), a(len - 44, 6), a(len - 56, 4), a(len - 40, 1)},
              p.Grad(60, 20, Shade(ink::kRival1, 1.2f), 70, 50, Shade(ink::kRival1, 0.7f)));
    }
  } else if (what == "mace") {
    p.Beam(a(4, 0), a(len * 0.7f, 0), 3.0f, ink::kWood);
    p.Beam(a(4, 0), a(24, 0), 3.6f, ink::kSoilDark);
    const Vec2 head = a(len * 0.78f, 0);
    for (int k = 0; k < 8; ++k) {
      const float t = static_cast<float>(k) / 8 * 2 * kPi;
      p.Shape({head + Vec2{std::cos(t) * 8, std::sin(t) * 8}, head + Vec2{std::cos(t) * 19, std::sin(t) * 19},
               head + Vec2{std::cos(t + 0.3f) * 10, std::sin(t + 0.3f) * 10}},
              kSteelDark);
    }
    p.Circle(head.x, head.y, 11, p.Grad(head.x - 10, head.y - 10, kSteel, head.x + 10, head.y + 10, kSteelDark));
  } else if (what == "cross") {
    const Axis s = AxisFrom({22, 84}, {78, 20});
    p.Shape({s(0, -6), s(66, -4), s(80, -3), s(80, 3), s(66, 4), s(0, 6)}, p.Grad(20, 84, ink::kWoodLight, 80, 20, ink::kWood));
    std::vector<Vec2> bow;
    for (int k = 0; k <= 16; ++k) {
      const float t = static_cast<float>(k) / 16;
      // The crossbow's prod spans -40 to 40 across the stock at 62 along it, bowing out 10 units
      // at its middle.
      bow.push_back(s(62 + std::sin(t * kPi) * 10, -40 + t * 80));
    }
    Polyline(p, bow, 6, ink::kLine);
    Polyline(p, bow, 3.5f, p.Grad(40, 20, kSteel, 90, 80, kSteelDark));
    p.Stroke({s(62, -40), s(44, 0), s(62, 40)}, 1.0f, ink::kCloth);
    p.Beam(s(22, 6), s(28, 14), 1.6f, ink::kLine);
  } else if (what == "chainmail" || what == "plate") {
    const bool mail = what == "chainmail";
    const Paint fill = mail ? p.Grad(20, 10, Rgb(0xB8BEC6), 80, 96, Rgb(0x5E6670)) : p.Grad(24, 10, Rgb(0xF2F5F8), 80, 96, kSteelDark);
    if (mail) {
      p.Shape({{34, 10}, {44, 16}, {56, 16}, {66, 10}, {94, 26}, {86, 50}, {74, 44}, {74, 94}, {26, 94}, {26, 44}, {14, 50}, {6, 26}}, fill);
      // Mail rings are 6 units apart from y 22. Above 46 they cover the sleeves from 16 to 86;
      // below, only the body from 30 to 72.
      for (float y = 22; y < 92; y += 6)
        for (float x = y < 46 ? 16.0f : 30.0f; x < (y < 46 ? 86.0f : 72.0f); x += 6)
          p.c.StrokeCircle(p.P(x + (static_cast<int>(y) % 12 ? 3.0f : 0.0f), y), p.S(2.2f), p.S(0.8f), Rgb(0x3A4048, 0.6f));
    } else {
      p.Shape({{30, 10}, {42, 20}, {58, 20}, {70, 10}, {84, 22}, {80, 56}, {70, 74}, {74, 94}, {26, 94}, {30, 74}, {20, 56}, {16, 22}}, fill);
      p.Stroke({{50, 22}, {50, 72}}, 1.6f, WithAlpha(ink::kLine, 0.6f));
      p.Stroke({{28, 74}, {50, 80}, {72, 74}}, 1.6f, ink::kLine);
      for (const Vec2& r : {Vec2{28, 28}, Vec2{72, 28}, Vec2{40, 86}, Vec2{60, 86}}) p.c.FillCircle(p.P(r), p.S(2), ink::kGold);
      p.c.FillEllipse(p.P(38, 38), p.S(5), p.S(12), Rgb(0xFFFFFF, 0.45f));
    }
  } else if (what == "shield") {
    p.Shape({{14, 10}, {86, 10}, {86, 46}, {76, 72}, {50, 94}, {24, 72}, {14, 46}}, p.Grad(14, 10, Shade(ink::kAllies, 1.2f), 86, 94, Shade(ink::kAllies, 0.7f)));
    // The right half is overpainted in translucent gold, dividing the shield down the middle.
    p.Fill({{50, 10}, {86, 10}, {86, 46}, {76, 72}, {50, 94}}, WithAlpha(ink::kGold, 0.85f));
    p.Shape({{50, 28}, {58, 46}, {50, 66}, {42, 46}}, ink::kRival1);
    // The outline is stroked closed and last, so it lies over both halves and the central charge.
    p.Stroke({{14, 10}, {86, 10}, {86, 46}, {76, 72}, {50, 94}, {24, 72}, {14, 46}}, 3, ink::kStoneDark, true);
  }
}

// A small landscape framed with rounded corners, one for each season.
void WeatherScene(Pen& p, int season) {  // 0 autumn, 1 winter, 2 spring, 3 summer
  // `season` indexes these tables directly, so only 0 to 3 are meaningful. The catalogue gives a
  // design space 150×100.
  const Color skies[] = {Rgb(0x9098A0), Rgb(0xC8D6E2), Rgb(0x9CC4E4), Rgb(0x7EB6E8)};
  const Color lands[] = {Rgb(0x9A7A40), Rgb(0xF2F4F6), Rgb(0x86B04A), Rgb(0xC8B04A)};
  // The frame is a rectangle with its corners cut by 6 units. It is filled here and stroked again
  // at the very end, so the outline lies over everything inside.
  const std::vector<Vec2> frame = {{8, 2}, {142, 2}, {148, 8}, {148, 92}, {142, 98}, {8, 98}, {2, 92}, {2, 8}};
  Poly(p, frame, p.Grad(0, 0, Shade(skies[season], 1.1f), 0, 60, skies[season]));
  if (season == 3) {
    for (int k = 0; k < 12; ++k) {
      const float t = static_cast<float>(k) / 12 * 2 * kPi;
      p.Stroke({{112 + std::cos(t) * 16, 28 + std::sin(t) * 16}, {112 + std::cos(t) * 24, 28 + std::sin(t) * 24}}, 2.2f, ink::kGold);
    }
    p.Circle(112, 28, 12, p.Grad(100, 16, ink::kGoldLight, 124, 40, ink::kGold));
  } else if (season != 2) {
    for (const Vec2& cl : {Vec2{40, 20}, Vec2{100, 16}}) {
      p.c.FillEllipse(p.P(cl), p.S(26), p.S(9), Shade(skies[season], season ? 1.15f : 0.8f));
      p.c.FillEllipse(p.P(cl + Vec2{-8, -6}), p.S(12), p.S(8), Shade(skies[season], season ? 1.15f : 0.8f));
    }
  }
  // Two layers of land, a far hill and a nearer one. The nearer is lighter than its season's land
  // colour except in winter.
  p.Fill({{3, 66}, {40, 50}, {80, 60}, {120, 46}, {147, 54}, {147, 97}, {3, 97}}, p.Grad(0, 46, Shade(lands[season], 0.92f), 0, 98, Shade(lands[season], 0.8f)));
  p.Fill({{3, 84}, {50, 70}, {100, 80}, {147, 72}, {147, 97}, {3, 97}}, Shade(lands[season], season == 1 ? 0.95f : 1.1f));
  // A tree dressed for the season.
  p.Beam({40, 86}, {40, 52}, 2.6f, ink::kTimber);
  p.Beam({40, 64}, {30, 50}, 1.4f, ink::kTimber);
  p.Beam({40, 60}, {50, 46}, 1.4f, ink::kTimber);
  // Each season seeds its Scatter with its own value, and the rain, snow, blossom and leaves below
  // take their places from it.
  Scatter s(70 + static_cast<std::uint64_t>(season));
  if (season == 0) {
    p.Circle(40, 44, 14, p.Grad(26, 30, Rgb(0xE08A2E), 54, 58, Rgb(0xA04A1E)));
    for (int k = 0; k < 14; ++k) {
      // Fourteen rain streaks slant down and to the left across the sky.
      const float x = s.Range(8, 144), y = s.Range(6, 70);
      p.Stroke({{x, y}, {x - 3, y + 9}}, 0.9f, Rgb(0xDCE6F0, 0.8f));
    }
    for (int k = 0; k < 6; ++k) p.c.FillEllipse(p.P(s.Range(56, 140), s.Range(40, 90)), p.S(2.6f), p.S(1.6f), k % 2 ? Rgb(0xD0702A) : Rgb(0xB8442A));
  } else if (season == 1) {
    for (int k = 0; k < 30; ++k) p.c.FillCircle(p.P(s.Range(8, 144), s.Range(6, 92)), p.S(s.Range(1.2f, 2.2f)), Rgb(0xFFFFFF, 0.9f));
    // In winter a small hut stands on the right with snow heaped on its roof.
    p.Shape({{96, 80}, {96, 66}, {108, 58}, {120, 66}, {120, 80}}, ink::kWood);
    p.Fill({{92, 67}, {108, 55}, {124, 67}, {120, 62}, {108, 52}, {96, 62}}, Rgb(0xFFFFFF));
  } else if (season == 2) {
    p.Circle(40, 44, 14, p.Grad(26, 30, Rgb(0x9CC05A), 54, 58, kLeaf));
    for (int k = 0; k < 16; ++k) p.c.FillCircle(p.P(s.Range(28, 52), s.Range(32, 56)), p.S(2), Rgb(0xF4B8C8));
    for (int k = 0; k < 10; ++k) p.c.FillCircle(p.P(s.Range(60, 144), s.Range(76, 94)), p.S(1.8f), k % 2 ? Rgb(0xF8F0A0) : Rgb(0xF4B8C8));
  } else {
    p.Circle(40, 44, 14, p.Grad(26, 30, Rgb(0x7EA040), 54, 58, Rgb(0x4E6B2A)));
    // Summer lines a row of sheaves 14 tall along the foreground, 8 units apart.
    for (float x = 70; x < 144; x += 8) Sheaf(p, x, 92, 14);
  }
  p.Stroke({{8, 2}, {142, 2}, {148, 8}, {148, 92}, {142, 98}, {8, 98}, {2, 92}, {2, 8}}, 2.0f, ink::kLine, true);
}

// A leather purse with a frilled neck, a gold drawstring and a coin on its front.
void Purse(Pen& p) {
  p.Shadow(50, 94, 36, 5);
  p.Shape({{30, 34}, {18, 62}, {22, 88}, {50, 96}, {78, 88}, {82, 62}, {70, 34}}, p.Grad(20, 34, Rgb(0xB07A48), 80, 96, Rgb(0x6A4426)));
  p.Shape({{30, 34}, {20, 14}, {40, 24}, {50, 10}, {60, 24}, {80, 14}, {70, 34}}, Rgb(0x9A6638));
  p.Beam({28, 34}, {72, 34}, 2.4f, ink::kGold);
  p.Ellipse(50, 66, 10, 10, ink::kGold);
  p.Ellipse(50, 66, 5, 5, ink::kGoldLight, false);
}

// A five-pointed gold crown on a band, jewelled in the three sides' inks.
void Crown(Pen& p) {
  p.Shape({{12, 84}, {8, 30}, {30, 54}, {50, 20}, {70, 54}, {92, 30}, {88, 84}}, p.Grad(10, 20, ink::kGoldLight, 90, 84, ink::kGoldDark));
  p.Rect(12, 72, 88, 88, p.Grad(12, 72, ink::kGold, 88, 88, ink::kGoldDark));
  for (const Vec2& j : {Vec2{8, 28}, Vec2{50, 18}, Vec2{92, 28}}) p.Circle(j.x, j.y, 5, ink::kGoldLight);
  p.Circle(30, 80, 4, ink::kRival1);
  p.Circle(50, 80, 4, ink::kAllies);
  p.Circle(70, 80, 4, ink::kPlayer);
}

// The shaft lies on a diagonal centred on cy, rising 60 units from left to right. Two pairs of
// feathers sit at 10 and 18 along it, and the steel head runs to 100.
void Arrow(Pen& p, float cy, Color flame) {
  const Axis a = AxisFrom({12, cy + 30}, {88, cy - 30});
  p.Beam(a(10, 0), a(88, 0), 2.2f, ink::kWoodLight);
  for (float u : {10.0f, 18.0f}) {
    p.Fill({a(u, 0), a(u - 8, -8), a(u + 4, -8), a(u + 10, 0)}, ink::kCloth);
    p.Fill({a(u, 0), a(u - 8, 8), a(u + 4, 8), a(u + 10, 0)}, ink::kCloth);
  }
  p.Shape({a(84, -6), a(100, 0), a(84, 6)}, kSteel);
  // A flame colour with zero alpha leaves the arrow unlit.
  if (flame.a > 0) {
    p.c.FillEllipse(p.P(a(80, 0)), p.S(11), p.S(11), WithAlpha(ink::kFire, 0.9f));
    p.c.FillCircle(p.P(a(78, 0)), p.S(6), flame);
  }
}

// The place and scale of one bird in Defence's flock.
struct Bird {
  float x, y, s;
};

// Paints a defence by name, and a name not listed draws nothing.
void Defence(Pen& p, std::string_view what) {
  if (what == "birds") {
    for (const Bird& b : {Bird{30, 40, 1}, Bird{66, 24, 0.8f}, Bird{68, 66, 1.1f}}) {
      const float x = b.x, y = b.y, s = b.s;
      // Each bird is eight points scaled by s about (x, y): the wing tips lie 22·s out and 2·s up,
      // and the body point 8·s below.
      p.Shape({{x - 22 * s, y - 2 * s}, {x - 10 * s, y - 12 * s}, {x, y}, {x + 10 * s, y - 12 * s}, {x + 22 * s, y - 2 * s},
               {x + 10 * s, y - 4 * s}, {x, y + 8 * s}, {x - 10 * s, y - 4 * s}},
              p.Grad(x, y - 12 * s, Rgb(0x4A4E58), x, y + 8 * s, Rgb(0x22242A)));
    }
  } else if (what == "wolves") {
    p.Shape({{18, 10}, {34, 30}, {66, 30}, {82, 10}, {84, 44}, {72, 62}, {60, 92}, {40, 92}, {28, 62}, {16, 44}},
            p.Grad(20, 10, Rgb(0xB4B0A8), 80, 92, Rgb(0x5E5A54)));
    p.Fill({{40, 60}, {50, 92}, {60, 60}}, Rgb(0xD8D2C6));
    p.Fill({{30, 44}, {42, 40}, {40, 48}}, ink::kGold);
    p.Fill({{70, 44}, {58, 40}, {60, 48}}, ink::kGold);
    p.Circle(50, 88, 5, ink::kLine, false);
  } else if (what == "firearrows") {
    Arrow(p, 44, ink::kFlame);
    Arrow(p, 64, ink::kFlame);
  } else if (what == "pikes") {
    for (float x : {26.0f, 50.0f, 74.0f}) {
      p.Beam({x, 96}, {x, 24}, 2.0f, ink::kWood);
      p.Shape({{x - 5, 28}, {x, 4}, {x + 5, 28}}, p.Grad(x - 5, 4, kSteel, x + 5, 28, kSteelDark));
    }
    p.Beam({14, 70}, {86, 70}, 1.6f, ink::kTimber);
  } else if (what == "stones") {
    // Six boulders in three rows, each shaded from upper left to lower right.
    for (const Vec2& s : {Vec2{26, 80}, Vec2{56, 82}, Vec2{82, 84}, Vec2{40, 58}, Vec2{68, 60}, Vec2{54, 38}})
      p.Ellipse(s.x, s.y, 14, 12, p.Grad(s.x - 12, s.y - 12, Rgb(0xD6CFBE), s.x + 12, s.y + 12, ink::kStoneDeep));
  } else if (what == "oil") {
    Campfire(p, 50, 96, 12);
    // The oil pot hangs over the fire, with its dark rim, the oil's surface and two wisps of
    // vapour above it.
    p.Shape({{14, 30}, {86, 30}, {80, 70}, {62, 80}, {38, 80}, {20, 70}}, p.Grad(14, 30, Rgb(0x5A5650), 86, 80, Rgb(0x1E1C1A)));
    p.Ellipse(50, 30, 36, 8, Rgb(0x3A2A12));
    p.Ellipse(50, 30, 28, 5, Rgb(0xC89A30), false);
    for (float x : {40.0f, 58.0f}) p.c.FillCircle(p.P(x, 20), p.S(4), WithAlpha(ink::kSmoke, 0.6f));
  }
}

// "crops1" and "cattle1" have their own pictures; every other name, "cattle2" among them, gets the
// fodder rack.
void Science(Pen& p, std::string_view what) {
  if (what == "crops1") {
    // A heavy plough: beam, handles, iron share and a wheel.
    p.Shadow(50, 92, 44, 5);
    p.Beam({10, 56}, {74, 66}, 3.0f, ink::kWood);
    p.Beam({60, 64}, {90, 30}, 2.0f, ink::kWood);
    p.Beam({68, 66}, {96, 38}, 2.0f, ink::kWood);
    p.Shape({{44, 62}, {62, 66}, {70, 86}, {40, 90}}, p.Grad(40, 62, kSteel, 70, 90, kSteelDark));
    p.c.StrokeCircle(p.P(18, 76), p.S(12), p.S(4), ink::kWood);
    // Four lines through the hub at 0°, 45°, 90° and 135° make eight spokes.
    for (int k = 0; k < 4; ++k) {
      const float t = static_cast<float>(k) * kPi / 4;
      p.Stroke({{18 - std::cos(t) * 12, 76 - std::sin(t) * 12}, {18 + std::cos(t) * 12, 76 + std::sin(t) * 12}}, 1.6f, ink::kTimber);
    }
    p.Circle(18, 76, 3, ink::kTimber);
  } else if (what == "cattle1") {
    p.Shadow(54, 94, 48, 6);
    House(p, 10, 94, 44, 40, 30, 30, Rgb(0xA8503A), ink::kThatch);
    p.Rect(22, 64, 42, 94, ink::kDoor);
    p.Stroke({{22, 64}, {42, 94}}, 1.6f, ink::kWoodLight);
    p.Stroke({{42, 64}, {22, 94}}, 1.6f, ink::kWoodLight);
    p.Ellipse(90, 90, 8, 6, p.Grad(82, 84, ink::kGoldLight, 98, 96, ink::kThatchDark));
  } else {
    // A fodder rack on its legs, full of hay.
    p.Shadow(50, 94, 44, 5);
    for (float x : {16.0f, 84.0f}) p.Beam({x, 94}, {x, 40}, 2.2f, ink::kWood);
    p.Shape({{10, 30}, {90, 30}, {76, 70}, {24, 70}}, p.Grad(10, 30, ink::kGoldLight, 90, 70, ink::kThatchDark));
    // Slats run from the rack's top edge, between 18 and 82, down to matching points on its
    // narrower bottom edge. They map by 24 + (x - 10)·0.65, so the top's 10..90 lands on 24..76.
    for (float x = 18; x < 86; x += 8) p.Stroke({{x, 30}, {24 + (x - 10) * 0.65f, 70}}, 1.4f, ink::kTimber);
    p.Beam({10, 30}, {90, 30}, 1.6f, ink::kWoodLight);
    p.Beam({24, 70}, {76, 70}, 1.6f, ink::kWoodLight);
    for (float x : {30.0f, 50.0f, 70.0f}) p.Fill({{x - 6, 30}, {x, 16}, {x + 6, 30}}, ink::kThatch);
  }
}

// Names are matched exactly as the screens use them, and a name not listed leaves the canvas
// blank.
void Button(Pen& p, std::string_view what) {
  if (what == "MessagessBtn") {
    p.Rect(10, 26, 90, 84, p.Grad(10, 26, Rgb(0xF2E4BC), 90, 84, Rgb(0xCDB47C)));
    p.Stroke({{10, 26}, {50, 58}, {90, 26}}, 2.0f, ink::kLine);
    p.Circle(50, 58, 9, p.Grad(42, 50, Rgb(0xD0483A), 58, 66, Rgb(0x8E2A22)));
  } else if (what == "MenuBtn") {
    for (float y : {26.0f, 50.0f, 74.0f}) p.Rect(16, y - 7, 84, y + 7, p.Grad(16, y - 7, ink::kGoldLight, 84, y + 7, ink::kGoldDark));
  } else if (what == "RealmBtn") {
    p.Shadow(50, 94, 44, 5);
    Wall(p, 26, 94, 74, 94, 30);
    Tower(p, 20, 94, 18, 56, 1);
    Tower(p, 80, 94, 18, 56, 1);
    p.Rect(44, 76, 56, 94, ink::kDoor);
    Banner(p, 50, 64, 30, ink::kPlayer);
  } else if (what == "PreviewBtn") {
    p.Shape({{6, 52}, {28, 28}, {50, 22}, {72, 28}, {94, 52}, {72, 76}, {50, 82}, {28, 76}}, Rgb(0xF6F0E0));
    p.Circle(50, 52, 18, p.Grad(34, 36, Rgb(0x6A9AC8), 66, 68, Rgb(0x2E4E78)));
    p.Circle(50, 52, 8, ink::kLine, false);
    p.c.FillCircle(p.P(44, 46), p.S(4), Rgb(0xFFFFFF, 0.8f));
  } else if (what == "PeopleBtn") {
    Figure(p, 24, 96, 58, ink::kRebels, false);
    Figure(p, 76, 96, 58, ink::kAllies, false);
    Figure(p, 50, 98, 74, ink::kPlayer, false);
  } else if (what == "ScienceBtn") {
    p.Shape({{50, 30}, {86, 18}, {94, 80}, {50, 92}}, p.Grad(50, 18, Rgb(0xF6ECCC), 94, 92, Rgb(0xD4BC86)));
    p.Shape({{50, 30}, {14, 18}, {6, 80}, {50, 92}}, p.Grad(6, 18, Rgb(0xE8D6A6), 50, 92, Rgb(0xC4A972)));
    for (float y = 38; y < 76; y += 10) {
      p.Stroke({{20, y - 6}, {42, y}}, 1.4f, Rgb(0x6A5438, 0.7f));
      p.Stroke({{58, y}, {80, y - 6}}, 1.4f, Rgb(0x6A5438, 0.7f));
    }
    p.Beam({62, 70}, {96, 4}, 1.2f, ink::kCloth);
  } else if (what == "DiploBtn") {
    // Two banners crossed: our colours beside a neighbour's.
    p.Beam({14, 96}, {74, 6}, 1.6f, ink::kTimber);
    p.Beam({86, 96}, {26, 6}, 1.6f, ink::kTimber);
    p.Shape({{70, 12}, {96, 24}, {84, 44}, {62, 28}}, p.Grad(70, 12, Shade(ink::kPlayer, 1.2f), 84, 44, Shade(ink::kPlayer, 0.7f)));
    p.Shape({{30, 12}, {4, 24}, {16, 44}, {38, 28}}, p.Grad(30, 12, Shade(ink::kAllies, 1.2f), 16, 44, Shade(ink::kAllies, 0.7f)));
    p.Circle(50, 60, 9, ink::kGold);
  } else if (what == "BuildBtn") {
    for (int row = 0; row < 3; ++row)
      for (int k = 0; k < 3; ++k) {
        // Bricks are 26 wide on a 28 pitch, and odd rows are shifted 14. A brick that would pass x
        // 98 is skipped, so rows 0 and 2 get three bricks and row 1 gets two, because its third
        // would end at 104.
        const float x = 8 + static_cast<float>(k) * 28 + (row % 2 ? 14.0f : 0.0f), y = 94 - static_cast<float>(row) * 16;
        if (x + 26 > 98) continue;
        p.Rect(x, y - 14, x + 26, y, p.Grad(x, y - 14, ink::kStone, x + 26, y, ink::kStoneDark));
      }
    p.Beam({30, 50}, {76, 8}, 2.6f, ink::kWood);
    p.Shape({{60, 8}, {76, 0.5f}, {94, 20}, {84, 28}}, p.Grad(60, 4, kSteel, 90, 28, kSteelDark));
  } else if (what == "BlacksmithBtn") {
    p.Shape({{6, 40}, {74, 40}, {94, 30}, {90, 52}, {70, 56}, {64, 72}, {80, 92}, {20, 92}, {36, 72}, {30, 56}, {14, 54}},
            p.Grad(6, 30, Rgb(0x8A929C), 94, 92, Rgb(0x363B42)));
    p.Beam({46, 30}, {80, 4}, 2.0f, ink::kWood);
    p.Rect(30, 20, 52, 36, kSteelDark);
    p.c.FillCircle(p.P(58, 36), p.S(3), ink::kFlame);
  } else if (what == "ArmyBtn") {
    p.Shape({{18, 90}, {16, 50}, {26, 22}, {50, 12}, {74, 22}, {84, 50}, {82, 90}, {60, 90}, {60, 60}, {40, 60}, {40, 90}},
            p.Grad(16, 12, Rgb(0xE4E8EC), 84, 90, kSteelDark));
    p.Rect(22, 46, 78, 52, ink::kWindow);
    p.Beam({50, 14}, {50, 58}, 1.0f, kSteelDark);
    p.Shape({{46, 12}, {50, 0.5f}, {54, 12}}, ink::kRival1);
  } else if (what == "SpecialBtn") {
    std::vector<Vec2> star;
    for (int k = 0; k < 10; ++k) {
      // Ten points from the top, alternating radius 44 and 18 every 36°, make a five-pointed star.
      const float t = -kPi / 2 + static_cast<float>(k) * kPi / 5, r = k % 2 ? 18.0f : 44.0f;
      star.push_back({50 + std::cos(t) * r, 54 + std::sin(t) * r});
    }
    Poly(p, star, p.Grad(20, 10, ink::kGoldLight, 80, 98, ink::kGoldDark));
  } else if (what == "WeatherBtn") {
    p.Circle(62, 36, 24, p.Grad(40, 12, ink::kGoldLight, 86, 60, ink::kGold));
    for (const Vec2& cl : {Vec2{30, 70}, Vec2{54, 64}, Vec2{72, 76}}) p.Circle(cl.x, cl.y, 20, p.Grad(cl.x, cl.y - 20, Rgb(0xFFFFFF), cl.x, cl.y + 20, Rgb(0xB8C4D0)));
  } else if (what == "NextBtn") {
    for (float x : {14.0f, 48.0f}) p.Shape({{x, 14}, {x + 38, 50}, {x, 86}, {x + 12, 50}}, p.Grad(x, 14, ink::kGoldLight, x + 38, 86, ink::kGoldDark));
  } else if (what == "replay") {
    // An arrow bent back on itself: the level from its beginning.
    std::vector<Vec2> arc;
    for (int k = 0; k <= 12; ++k) {
      // The arc turns from 0.6 to 5.2 radians, about 264°, leaving a gap at the upper right where
      // the arrowhead is painted.
      const float a = 0.6f + 4.6f * static_cast<float>(k) / 12.0f;
      arc.push_back(p.P(Vec2{50 + 30 * std::cos(a), 52 + 30 * std::sin(a)}));
    }
    // The points were converted through P above, so both passes stroke on the canvas directly:
    // dark first, then gold on top.
    p.c.StrokePolyline(arc, p.S(11.0f), ink::kLine, false);
    p.c.StrokePolyline(arc, p.S(8.0f), ink::kGoldDark, false);
    p.Shape({{66, 8}, {92, 30}, {60, 40}}, p.Grad(60, 8, ink::kGoldLight, 92, 40, ink::kGoldDark));
  } else if (what == "cancel") {
    p.Beam({18, 18}, {82, 82}, 12, Rgb(0xC0392B));
    p.Beam({82, 18}, {18, 82}, 12, Rgb(0xC0392B));
  } else if (what == "castle") {
    p.Shadow(50, 94, 44, 5);
    Tower(p, 50, 94, 30, 76, 0);
    Wall(p, 8, 94, 36, 94, 36);
    Wall(p, 64, 94, 92, 94, 36);
    p.Shape({{42, 94}, {42, 80}, {50, 72}, {58, 80}, {58, 94}}, ink::kDoor);
  } else if (what == "ungarrison") {
    Tower(p, 30, 94, 40, 80, 0);
    p.Shape({{22, 94}, {22, 76}, {30, 68}, {38, 76}, {38, 94}}, ink::kDoor);
    Figure(p, 60, 96, 44, ink::kPlayer, true);
    p.Shape({{70, 40}, {84, 40}, {84, 30}, {98, 46}, {84, 62}, {84, 52}, {70, 52}}, p.Grad(70, 30, ink::kGoldLight, 98, 62, ink::kGoldDark));
  } else if (what == "attack") {
    Sword(p, AxisFrom({14, 92}, {90, 12}), 108, 6, 22);
    p.Fill({{70, 4}, {98, 2}, {96, 30}}, WithAlpha(ink::kRival1, 0.85f));
  } else if (what == "plunder") {
    Purse(p);
    p.Beam({76, 96}, {92, 40}, 2.4f, ink::kWood);
    p.Fill({{84, 42}, {90, 8}, {100, 40}}, ink::kFire);
    p.Fill({{88, 40}, {92, 20}, {96, 40}}, ink::kFlame);
  }
}

// "tick" is stroked twice, thick and dark, then narrower and green. "arrow" points right. Every
// other name gives a triangle, pointing up for "up" and down otherwise.
void Marks(Pen& p, std::string_view what) {
  if (what == "tick") {
    p.Stroke({{14, 54}, {40, 80}, {88, 18}}, 20, ink::kLine);
    p.Stroke({{14, 54}, {40, 80}, {88, 18}}, 13, p.Grad(14, 18, Rgb(0x7CC050), 88, 80, Rgb(0x2E7A2A)));
  } else if (what == "arrow") {
    p.Shape({{8, 38}, {52, 38}, {52, 16}, {94, 50}, {52, 84}, {52, 62}, {8, 62}}, p.Grad(8, 16, ink::kGoldLight, 94, 84, ink::kGoldDark));
  } else {
    const bool up = what == "up";
    const float tip = up ? 10 : 90, base = up ? 90 : 10;
    p.Shape({{50, tip}, {92, base}, {8, base}}, p.Grad(50, 10, ink::kGoldLight, 50, 90, ink::kGoldDark));
  }
}

// A piece of a filling bar: gold over brown from top to bottom, the same all
// along, so it may be stretched to any width.
void Bar(Canvas& c) {
  // Every paint here varies only with y, so the strip stretches sideways without change.
  const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
  // The outline is inset a pixel top and bottom only when the bar is at least 6 tall, and the gold
  // is inset by edge = max(1, h/12). For the catalogue's 64×12 bar: top 1, bottom 11, edge 1.
  const float top = h >= 6 ? 1 : 0, bottom = h >= 6 ? h - 1 : h, edge = std::max(1.0f, h / 12);
  c.FillRect(0, top, w, bottom, ink::kLine);
  c.FillRect(0, top + edge, w, bottom - edge,
             Paint::Linear({0, top + edge}, ink::kGoldLight, {0, bottom - edge}, Rgb(0x7A4E1E)));
  const float mid = top + (bottom - top) * 0.4f;
  // The sheen fades from the gold's top edge down to mid; for 12 high, mid is 1 + 10·0.4 = 5.
  c.FillRect(0, top + edge, w, mid, Paint::Linear({0, top + edge}, Rgb(0xFFF4C8, 0.55f), {0, mid}, Rgb(0xFFF4C8, 0)));
}

// A column of the realm's chart, the same all the way up so it may be
// stretched to any height: this season's in gold, last season's in a
// faded brown, each shaded from left to right like a round post.
void ChartBar(Canvas& c, bool now) {
  // Every paint here varies only with x, so the column stretches upward without change.
  const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
  // For the catalogue's 12-wide column, edge is 1.2.
  const float edge = std::max(1.0f, w / 10);
  // The top corners are cut round.
  c.FillRect(1, 0, w - 1, 1, ink::kLine);
  // The one-pixel top row above is a pixel short at each end, which is what cuts the corners; the
  // body below runs the full width.
  c.FillRect(0, 1, w, h, ink::kLine);
  const Color light = now ? ink::kGoldLight : Rgb(0xC8A880);
  const Color dark = now ? Rgb(0x7A4E1E) : Rgb(0x6A5440);
  c.FillRect(edge, edge, w - edge, h, Paint::Linear({edge, 0}, light, {w - edge, 0}, dark));
  // The sheen covers the left 35% of the gold. At 12 wide that is 0.35·(12 - 2.4) = 3.36 pixels.
  c.FillRect(edge, edge, edge + (w - 2 * edge) * 0.35f, h,
             Paint::Linear({edge, 0}, Rgb(0xFFF4C8, 0.5f), {edge + (w - 2 * edge) * 0.35f, 0}, Rgb(0xFFF4C8, 0)));
}

// A small lamp of the realm's chart: lit green when the county's figure is
// well, dark when not.
void ChartDot(Canvas& c, bool lit) {
  // A dark disc fills the smaller side, and a lit or dark inner disc sits at 0.78 of its radius.
  // For the catalogue's 8×8 dot those radii are 4 and 3.12 pixels.
  const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
  const Vec2 centre{w / 2, h / 2};
  const float r = std::min(w, h) / 2;
  c.FillCircle(centre, r, ink::kLine);
  c.FillCircle(centre, r * 0.78f,
               lit ? Paint::Linear({0, 0}, Rgb(0xB8F08A), {w, h}, Rgb(0x2E7A2A))
                   : Paint::Linear({0, 0}, Rgb(0x8A7A66), {w, h}, Rgb(0x4A3E30)));
}

// Old paper that tiles: its blotches and fibres repeat exactly at its edges.
void Parchment(Canvas& c) {
  // u and v run from 0 to kPeriod across the canvas, and each Fractal call is given a period
  // matching its own range. That is why the pattern at the right edge continues into the left, and
  // the bottom into the top.
  const int w = c.Width(), h = c.Height();
  constexpr int kPeriod = 4;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float u = static_cast<float>(x) / static_cast<float>(w) * kPeriod;
      const float v = static_cast<float>(y) / static_cast<float>(h) * kPeriod;
      const float blotch = Fractal(u, v, 4, 91, kPeriod);
      // The fibre layer runs eight times finer, so its period is eight times larger to keep the
      // tiling.
      const float fibre = Fractal(u * 8, v * 8, 2, 92, kPeriod * 8);
      // Blotches move the paper between the two tones only where the noise lies between 0.35 and
      // 0.75, so most of the sheet stays at one tone or the other.
      Color paper = Mix(Rgb(0xEEDDB2), Rgb(0xD9C08A), SmoothStep(0.35f, 0.75f, blotch));
      paper = Shade(paper, 0.96f + fibre * 0.08f);
      c.Set(x, y, paper);
    }
}

// A stone diamond with a dot, painted for any name PaintSprite cannot find.
void Placeholder(Pen& p) {
  p.Shape({{50, 10}, {90, 55}, {50, 98}, {10, 55}}, WithAlpha(ink::kStone, 0.9f));
  p.Circle(50, 55, 8, ink::kStoneDark);
}

// One catalogue entry: the default size SpriteSize reports, a painter that fills a canvas of any
// size, and the name of the picture it shares.
struct Entry {
  // PaintSprite paints to whatever size it is asked for and does not read these.
  int w, h;
  std::function<void(Canvas&)> paint;
  std::string picture;  // the name whose picture this one shares; empty for its own
};

// Each picture: the size the map uses, and how it is painted.
const std::map<std::string, Entry, std::less<>>& Catalogue() {
  // The map is built once, on the first call, and kept for the program's life. std::less<> lets
  // lookups take a string_view without building a string, and keys sort alphabetically, the order
  // SpriteKeys appends them in.
  static const std::map<std::string, Entry, std::less<>> catalogue = [] {
    std::map<std::string, Entry, std::less<>> all;
    // add wraps a Pen drawing into a canvas painter. Each paint makes a Pen over the target canvas
    // with a design space of dw×dh (100×100 unless given) and the stretch flag. emplace leaves an
    // existing key alone, so a name added twice keeps its first painter.
    const auto add = [&](std::string key, int w, int h, std::function<void(Pen&)> draw, float dw = 100, float dh = 100,
                         bool stretch = false) {
      all.emplace(std::move(key), Entry{w, h,
                                        [draw, dw, dh, stretch](Canvas& c) {
                                          Pen pen(c, dw, dh, stretch);
                                          draw(pen);
                                        },
                                        {}});
    };
    // Fields alone are added with the stretch flag set; 96×64 is only their default size.
    for (const char* state : {"plain", "crops.autumn", "crops.winter", "crops.spring", "crops.summer", "cattle",
                              "ruined", "leased"})
      add(std::string("field.") + state, 96, 64, [state](Pen& p) { Field(p, state); }, 100, 100, true);
    // The village's design space is 124 wide, matching its drawing, which reaches the tree at 104.
    add("village", 124, 86, [](Pen& p) { Village(p, 0); }, 124, 100);
    add("village.burnt", 124, 86, [](Pen& p) { Village(p, 1); }, 124, 100);
    add("village.rebels", 124, 86, [](Pen& p) { Village(p, 2); }, 124, 100);
    add("windmill", 56, 76, [](Pen& p) { Windmill(p, false); });
    add("windmill.burnt", 56, 76, [](Pen& p) { Windmill(p, true); });
    for (const char* kind : {"wood", "stone", "ore"})
      add(std::string("cutter.") + kind, 84, 64, [kind](Pen& p) { Cutter(p, kind); }, 104, 100);
    for (const char* level : {"none", "site", "keep", "bailey", "fort", "stronghold", "castle"})
      add(std::string("seat.") + level, 210, 170, [level](Pen& p) { Seat(p, level); }, 122, 100);
    // The rivals' seats fly their lords' colours; a fallen lord's seat lies burnt.
    for (const char* level : {"keep", "bailey", "fort", "stronghold", "castle"}) {
      add(std::string("seat.rival1.") + level, 210, 170, [level](Pen& p) { Seat(p, level, ink::kRival1); }, 122, 100);
      add(std::string("seat.rival2.") + level, 210, 170, [level](Pen& p) { Seat(p, level, ink::kRival2); }, 122, 100);
    }
    for (const char* level : {"keep", "bailey", "fort", "stronghold", "castle"})
      add(std::string("seat.fallen.") + level, 210, 170, [level](Pen& p) { FallenSeat(p, level); }, 122, 100);
    for (const char* site : {"dolmen", "adolmen", "cross", "chapel", "gchapel", "hut", "obelisk", "statue", "tavern",
                             "battlefield", "ruins", "cave"})
      add(std::string("site.") + site, 64, 64, [site](Pen& p) { Site(p, site); });
    add("chest", 30, 26, Chest);
    add("tradepost", 98, 76, TradePost, 112, 100);
    add("outpost", 70, 72, Outpost);
    add("camp.own", 64, 56, [](Pen& p) { Camp(p, ink::kPlayer, false); });
    add("camp.rival", 64, 56, [](Pen& p) { Camp(p, ink::kRival1, false); });
    add("camp.rival2", 64, 56, [](Pen& p) { Camp(p, ink::kRival2, false); });
    add("camp.outlaw", 64, 56, [](Pen& p) { Camp(p, ink::kOutlaw, false); });
    add("camp.rebels", 64, 56, [](Pen& p) { Camp(p, ink::kRebels, true); });
    add("camp.allies", 64, 56, [](Pen& p) { Camp(p, ink::kAllies, false); });
    add("siege", 84, 64, [](Pen& p) { Siege(p, ink::kRival1); }, 112, 100);
    add("siege.rival2", 84, 64, [](Pen& p) { Siege(p, ink::kRival2); }, 112, 100);
    add("war.alarm", 64, 64, AlarmBell);
    add("flag.player", 32, 40, [](Pen& p) { Flag(p, ink::kPlayer); });
    add("flag.rival1", 32, 40, [](Pen& p) { Flag(p, ink::kRival1); });
    add("flag.rival2", 32, 40, [](Pen& p) { Flag(p, ink::kRival2); });
    for (const char* what : {"gold", "wood", "stone", "ore", "crops", "meat", "people", "happiness", "health"})
      add(std::string("icon.") + what, 32, 32, [what](Pen& p) { Icon(p, what); });
    // Parchment paints straight onto the canvas, with no Pen.
    all.emplace("parchment", Entry{128, 128, Parchment, {}});
    // A name that shows another's picture, perhaps at another size.
    const auto same = [&](const std::string& key, const std::string& of, int w, int h) {
      // same copies an existing entry under a new name and size. at throws std::out_of_range if
      // `of` is not in the map yet, so each target must be added before any name that shares it.
      Entry e = all.at(of);
      e.w = w, e.h = h;
      // The shared name is followed to its root. Sharing a name that itself shares records the
      // first picture, so "diplo1res" records "button.Image1" directly.
      e.picture = e.picture.empty() ? of : e.picture;
      all.emplace(key, std::move(e));
    };
    // The lord's soldiers: armies on the march, the chosen army's mark, waypoints, portraits.
    for (ArmyPicture& picture : ArmyPictures()) {
      // Army pictures either share another picture by name or bring their own drawing and design
      // size, added without the stretch flag.
      if (!picture.same.empty()) {
        same(picture.key, picture.same, picture.w, picture.h);
        continue;
      }
      add(std::move(picture.key), picture.w, picture.h, std::move(picture.draw), picture.dw, picture.dh);
    }
    for (int k = 0; k <= 6; ++k) {
      // Seven fades run from alpha 0 at fade.0 to 0.85 at fade.6, in steps of about 0.142.
      const float alpha = 0.85f * static_cast<float>(k) / 6;
      all.emplace("fade." + std::to_string(k), Entry{64, 64, [alpha](Canvas& c) { Fade(c, alpha); }, {}});
    }
    same("fade", "fade.6", 64, 64);
    // icon.turn0 to icon.turn3 show the hourglass upright, then turned 45°, 90° and 135°, each
    // with 0.7 of the sand left.
    for (int k = 0; k < 4; ++k)
      add("icon.turn" + std::to_string(k), 32, 32, [k](Pen& p) { Hourglass(p, static_cast<float>(k), 0.7f); });
    add("slot.used", 32, 32, [](Pen& p) { Slot(p, true); });
    add("slot.free", 32, 32, [](Pen& p) { Slot(p, false); });
    add("icon.tick", 32, 32, [](Pen& p) { Marks(p, "tick"); });
    add("icon.arrow", 32, 32, [](Pen& p) { Marks(p, "arrow"); });
    add("arrow.up", 20, 14, [](Pen& p) { Marks(p, "up"); });
    add("arrow.down", 20, 14, [](Pen& p) { Marks(p, "down"); });
    all.emplace("bar", Entry{64, 12, Bar, {}});
    all.emplace("chart.bar.now", Entry{12, 64, [](Canvas& c) { ChartBar(c, true); }, {}});
    all.emplace("chart.bar.before", Entry{12, 64, [](Canvas& c) { ChartBar(c, false); }, {}});
    all.emplace("chart.dot.lit", Entry{8, 8, [](Canvas& c) { ChartDot(c, true); }, {}});
    all.emplace("chart.dot.dark", Entry{8, 8, [](Canvas& c) { ChartDot(c, false); }, {}});
    add("icon.crown", 32, 32, Crown);
    add("icon.tax", 32, 32, Purse);
    add("icon.garrison", 32, 32, [](Pen& p) {
      Tower(p, 40, 96, 40, 76, 0);
      Sword(p, AxisFrom({58, 96}, {90, 20}), 82, 4.5f, 16);
    });
    add("icon.season", 32, 32, YearWheel);
    for (const char* what : {"birds", "wolves", "firearrows", "pikes", "stones", "oil"})
      add(std::string("icon.") + what, 32, 32, [what](Pen& p) { Defence(p, what); });
    for (const char* what : {"crops1", "cattle1", "cattle2"})
      add(std::string("science.") + what, 64, 64, [what](Pen& p) { Science(p, what); });
    for (const char* what : {"bow", "club", "sword", "helebard", "twohand", "mace", "pike", "cross", "chainmail", "plate",
                             "shield"}) {
      const std::string key = std::string("smith.") + what;
      add(key, 64, 64, [what](Pen& p) { Weapon(p, what); });
      // Each ".anim" name shows the same picture as its plain weapon.
      same(key + ".anim", key, 64, 64);
    }
    const char* seasons[] = {"autumn", "winter", "spring", "summer"};
    for (int k = 0; k < 4; ++k)
      add(std::string("weather.") + seasons[k], 96, 64, [k](Pen& p) { WeatherScene(p, k); }, 150, 100);
    add("msg.scroll", 64, 64, [](Pen& p) { Scroll(p, false); });
    add("msg.war", 64, 64, CrossedSwords);
    add("msg.defeat", 64, 64, Skull);
    add("msg.church", 64, 64, Church);
    for (int k = 0; k < 24; ++k) {
      // The wars, the battles offered and the siege of the lord's castle under crossed swords.
      const char* picture = (k >= 9 && k <= 15) || k == 23 ? "msg.war"
                            : k >= 16 && k <= 18 ? "chest"
                            : k == 4 || k == 5   ? "msg.church"
                            : k == 22            ? "msg.defeat"
                                                 : "msg.scroll";
      // The chain picks a picture for each k: for example, 12 gives msg.war, 17 chest, 5
      // msg.church, 22 msg.defeat and 0 msg.scroll.
      same("msg.mode" + std::to_string(k), picture, 64, 64);
    }
    for (const char* what : {"MessagessBtn", "MenuBtn", "RealmBtn", "PreviewBtn", "PeopleBtn", "ScienceBtn", "DiploBtn",
                             "BuildBtn", "BlacksmithBtn", "ArmyBtn", "SpecialBtn", "WeatherBtn", "NextBtn", "cancel", "replay",
                             "castle", "ungarrison", "attack", "plunder"})
      add(std::string("button.") + what, 40, 32, [what](Pen& p) { Button(p, what); });
    // The tax button shares the purse icon, at button size.
    same("button.TaxBtn", "icon.tax", 40, 32);
    add("button.Image1", 40, 32, [](Pen& p) { Scroll(p, true); });
    // The end-turn button shows the hourglass upright with 0.3 of the sand left, against the 0.7
    // of the turn icons.
    add("button.EndTurnBtn", 40, 32, [](Pen& p) { Hourglass(p, 0, 0.3f); });
    // The pages of the diplomacy screen: the ambassador's sealed letter, the
    // envoy's banner of alliance, the spy in his hood, the gift's chest.
    same("diplo1res", "button.Image1", 64, 64);
    same("diplo2res", "flag.player", 64, 80);
    same("diplo3res", "status.scout", 64, 64);
    same("diplo4res", "chest", 60, 52);
    // The goods of the trade page.
    for (const char* good : {"wood", "stone", "ore"}) same(std::string(good) + "res", std::string("icon.") + good, 48, 48);
    return all;
  }();
  return catalogue;
}

}  // namespace

Image PaintSprite(std::string_view art, int width, int height) {
  // A width or height outside 1..4096 returns an empty Image before any canvas is made.
  if (width < 1 || height < 1 || width > 4096 || height > 4096) return {};
  Canvas canvas(width, height);
  // A "battle." or "frontend." name goes first to its own painter. If that returns false, the name
  // falls through to the catalogue, and then to the placeholder.
  if (art.starts_with("battle.") && PaintBattlePicture(art, canvas)) return canvas.ToImage();
  if (art.starts_with("frontend.") && PaintFrontEndPicture(art, canvas)) return canvas.ToImage();
  const auto& catalogue = Catalogue();
  if (const auto it = catalogue.find(art); it != catalogue.end()) {
    // The entry paints onto the requested size, not onto its own w and h.
    it->second.paint(canvas);
  } else {
    // The placeholder is drawn in a plain 100×100 design space.
    Pen pen(canvas, 100, 100);
    Placeholder(pen);
  }
  return canvas.ToImage();
}

const std::vector<std::string>& SpriteKeys() {
  // Built once, on the first call. The map pictures come first, in this fixed order. Then every
  // other catalogue key not already listed is appended in the map's sorted order, so each name
  // appears once.
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> all;
    for (const char* key :
         {"field.plain", "field.crops.autumn", "field.crops.winter", "field.crops.spring", "field.crops.summer",
          "field.cattle", "field.ruined", "field.leased", "village", "village.burnt", "village.rebels", "windmill",
          "windmill.burnt", "cutter.wood", "cutter.stone", "cutter.ore", "seat.none", "seat.site", "seat.keep",
          "seat.bailey", "seat.fort", "seat.stronghold", "seat.castle", "site.dolmen", "site.adolmen", "site.cross",
          "site.chapel", "site.gchapel", "site.hut", "site.obelisk", "site.statue", "site.tavern", "site.battlefield",
          "site.ruins", "site.cave", "chest", "tradepost", "outpost", "camp.own", "camp.rival", "camp.outlaw",
          "camp.rebels", "camp.allies", "siege", "waypoint", "flag.player", "flag.rival1", "flag.rival2", "icon.gold",
          "icon.wood", "icon.stone", "icon.ore", "icon.crops", "icon.meat", "icon.people", "icon.happiness",
          "icon.health", "parchment"})
      all.emplace_back(key);
    // The pictures of the screens, in the catalogue's order.
    for (const auto& [key, entry] : Catalogue())
      if (std::find(all.begin(), all.end(), key) == all.end()) all.push_back(key);
    return all;
  }();
  return keys;
}

std::string_view SharedPicture(std::string_view art) {
  const auto& catalogue = Catalogue();
  const auto it = catalogue.find(art);
  // Returns `art` itself for an unknown name or one with its own picture; otherwise, a view of the
  // stored root name. For "fade" this gives "fade.6". That view points into the static catalogue,
  // so it stays valid for the program's life.
  return it == catalogue.end() || it->second.picture.empty() ? art : std::string_view(it->second.picture);
}

std::pair<int, int> SpriteSize(std::string_view art) {
  const auto& catalogue = Catalogue();
  const auto it = catalogue.find(art);
  // An unknown name reports 32×32.
  return it == catalogue.end() ? std::pair{32, 32} : std::pair{it->second.w, it->second.h};
}

}  // namespace liege::art
