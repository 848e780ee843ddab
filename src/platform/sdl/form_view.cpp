/*
 * Draws a stack of forms into an ImGui draw list in window pixels: a wood backdrop round the first
 * placement, then each open form, with a veil and a shadow before every form above the first. Each
 * form draws its background, then its map-layer controls clipped to the map window, then its
 * screen controls in order; ScreenBox and the form's Placement turn form units into pixels.
 * Pictures come from pictures_, faces from fonts_, and list scrolling from scrolls_, which shares
 * its row geometry with the input side. Only the top form gets the input look, and its text boxes
 * become live ImGui fields only when interactive, adding Type events to `typed` rather than
 * dispatching them.
 */
#include "platform/sdl/form_view.hpp"

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cmath>

#include "core/texts.hpp"
#include "platform/sdl/text_layout.hpp"
#include "platform/sdl/theme.hpp"

namespace liege::sdl {
namespace {

// The parchment tile's size when the picture does not say.
constexpr int kTileSize = 256;
// The tile is drawn this much larger than painted: its stains stay broad.
constexpr float kTileStretch = 2.0f;

// Replaces only the alpha byte of a packed colour, with alpha clamped to 0..255.
ImU32 WithAlpha(ImU32 colour, int alpha) {
  return (colour & ~IM_COL32_A_MASK) | (static_cast<ImU32>(std::clamp(alpha, 0, 255)) << IM_COL32_A_SHIFT);
}

ImVec2 Offset(ImVec2 p, float dx, float dy) { return {p.x + dx, p.y + dy}; }

// A line width in pixels for `units` of the form, never thinner than a hairline.
float Stroke(float units, float scale) { return std::max(1.0f, std::round(units * scale * 2) / 2); }

// Only Click, Press and RightDown count here: an image glows under the mouse only when one of them
// is handled, or when it is highlighted.
bool Answers(const ui::Form& form, const ui::Control& control) {
  return form.Handles(control.Name(), ui::EventKind::Click) || form.Handles(control.Name(), ui::EventKind::Press) ||
         form.Handles(control.Name(), ui::EventKind::RightDown);
}

// Whether a control paints a light sheet (parchment or a plaque) under what lies on it.
bool PaintsSheet(const ui::Control& c) {
  // Frames with art other than parchment draw a picture, so DarkBehind judges them by that
  // picture's brightness instead.
  switch (c.GetKind()) {
    case ui::Kind::Button:
    case ui::Kind::TextBox:
    case ui::Kind::ListBox:
      return true;
    case ui::Kind::Frame:
      return c.art.empty() || c.art == "parchment";
    default:
      return false;
  }
}

// Disabled controls use the faded ink whatever their tone; `dark` selects the pale inks, for
// writing on dark ground.
ImU32 InkFor(ui::Tone tone, bool enabled, bool dark) {
  if (!enabled) return dark ? theme::kPaleFaded : theme::kInkFaded;
  switch (tone) {
    case ui::Tone::Warning:
      return dark ? theme::kPaleWarning : theme::kInkWarning;
    case ui::Tone::Done:
      return dark ? theme::kPaleDone : theme::kInkDone;
    case ui::Tone::Normal:
      break;
  }
  return dark ? theme::kPale : theme::kInk;
}

// A small gilt lozenge, the ornament of frames and plaques.
void Lozenge(ImDrawList& list, ImVec2 centre, float radius, ImU32 colour) {
  // The points run top, right, bottom, left, giving a diamond whose half-diagonal is `radius`.
  list.AddQuadFilled(Offset(centre, 0, -radius), Offset(centre, radius, 0), Offset(centre, 0, radius),
                     Offset(centre, -radius, 0), colour);
}

// A list row keeps its writing size: a text too long for the row is cut at a
// whole character and ends in "...", so that the row reads as a summary.
std::string FitRow(ImFont* font, float size, const std::string& text, float width) {
  // Widths at `size` pixels, with a wrap width of 1e9 so nothing wraps.
  const auto wide = [&](std::string_view t) { return font->CalcTextSizeA(size, 1e9f, 0, t.data(), t.data() + t.size()).x; };
  // A null font, or a text that already fits, is returned whole.
  if (!font || wide(text) <= width) return text;
  std::string cut = text;
  // Each pass drops one character, then tests the shortened text with its trailing spaces removed
  // and the ellipsis added; when no prefix fits, only the ellipsis is left.
  while (!cut.empty()) {
    // Drop one UTF-8 character, continuation bytes first.
    do cut.pop_back();
    while (!cut.empty() && (static_cast<unsigned char>(cut.back()) & 0xC0) == 0x80);
    std::string shown = cut;
    while (!shown.empty() && shown.back() == ' ') shown.pop_back();
    shown += "...";
    if (wide(shown) <= width) return shown;
  }
  return "...";
}

}  // namespace

// Each corner is rounded on its own, so a box's pixel width can differ by one from r.w times the
// scale.
FormView::Box FormView::ScreenBox(const Placement& at, const ui::Rect& r) const {
  // Whole pixels, so that pictures and lines stay sharp.
  return {
      {std::round(at.ScreenX(static_cast<float>(r.x))), std::round(at.ScreenY(static_cast<float>(r.y)))},
      {std::round(at.ScreenX(static_cast<float>(r.x + r.w))), std::round(at.ScreenY(static_cast<float>(r.y + r.h)))}};
}

void FormView::DrawStack(ImDrawList& list, const std::vector<ui::Form*>& stack,
                         const std::vector<Placement>& placements, float windowWidth, float windowHeight,
                         const InputLook& look, bool interactive, std::vector<PendingEvent>& typed) {
  // The first placement is the stage that the backdrop frames; with no placements a default
  // Placement stands for it.
  const Placement stage = placements.empty() ? Placement{} : placements.front();
  Backdrop(list, windowWidth, windowHeight, stage);
  // Forms without a placement are not drawn; closed forms are skipped but keep their index, so
  // placements stay aligned with the stack.
  for (std::size_t i = 0; i < stack.size() && i < placements.size(); ++i) {
    ui::Form& form = *stack[i];
    if (form.Closed()) continue;
    const Placement& at = placements[i];
    // Only the top form gets the hover and press look, and only it can take typing.
    const bool top = i + 1 == stack.size();
    if (i > 0) {
      // The screens below a modal one go dark, and the modal one casts a shadow.
      list.AddRectFilled({0, 0}, {windowWidth, windowHeight}, theme::kVeil);
      const float s = at.scale;
      // Four rounded rectangles, widest first, each 3 scaled units larger than the next and
      // shifted 2 right and 4 down; at alpha 26 each, they add up to a shadow that is darkest near
      // the form.
      for (int k = 4; k >= 1; --k) {
        const float grow = static_cast<float>(k) * 3 * s;
        list.AddRectFilled({at.x - grow + 2 * s, at.y - grow + 4 * s},
                           {at.Right() + grow + 2 * s, at.Bottom() + grow + 4 * s}, IM_COL32(0, 0, 0, 26), grow);
      }
    }
    DrawForm(list, form, at, top ? &look : nullptr, top && interactive, typed);
  }
}

void FormView::Backdrop(ImDrawList& list, float width, float height, const Placement& stage) {
  // Dark oiled wood, lighter towards the middle, only where the stage leaves the
  // window bare: the fewer layers, the cheaper a frame for a software renderer.
  const ImU32 middle = ImGui::ColorConvertFloat4ToU32(
      ImLerp(ImGui::ColorConvertU32ToFloat4(theme::kWoodDark), ImGui::ColorConvertU32ToFloat4(theme::kWoodMid), 0.35f));
  // Fills one rectangle with a horizontal gradient from the edge colour at the window's sides to
  // `middle` at its centre. A rectangle that crosses the centre is split in two, and each colour
  // is computed from its own x, so strips of different widths meet without a seam.
  const auto wood = [&](ImVec2 a, ImVec2 b) {
    // Empty or inverted strips, as when the stage touches a window edge, draw nothing.
    if (b.x <= a.x || b.y <= a.y) return;
    const float midX = width / 2;
    if (a.x < midX) {
      const float right = std::min(b.x, midX);
      const ImU32 left = ImGui::ColorConvertFloat4ToU32(
          ImLerp(ImGui::ColorConvertU32ToFloat4(theme::kWoodEdge), ImGui::ColorConvertU32ToFloat4(middle), a.x / midX));
      const ImU32 inner = ImGui::ColorConvertFloat4ToU32(ImLerp(ImGui::ColorConvertU32ToFloat4(theme::kWoodEdge),
                                                                ImGui::ColorConvertU32ToFloat4(middle), right / midX));
      list.AddRectFilledMultiColor(a, {right, b.y}, left, inner, inner, left);
    }
    if (b.x > midX) {
      const float left = std::max(a.x, midX);
      const ImU32 inner = ImGui::ColorConvertFloat4ToU32(ImLerp(ImGui::ColorConvertU32ToFloat4(middle),
                                                                ImGui::ColorConvertU32ToFloat4(theme::kWoodEdge),
                                                                (left - midX) / std::max(1.0f, width - midX)));
      const ImU32 outer = ImGui::ColorConvertFloat4ToU32(ImLerp(ImGui::ColorConvertU32ToFloat4(middle),
                                                                ImGui::ColorConvertU32ToFloat4(theme::kWoodEdge),
                                                                (b.x - midX) / std::max(1.0f, width - midX)));
      list.AddRectFilledMultiColor({left, a.y}, b, inner, outer, outer, inner);
    }
  };
  // Without a stage width the whole window is wood.
  if (stage.width <= 0) {
    wood({0, 0}, {width, height});
    return;
  }
  // The top and bottom strips span the full width and the side strips only the stage's height, so
  // the four never overlap.
  wood({0, 0}, {width, stage.y});                           // above the stage
  wood({0, stage.Bottom()}, {width, height});               // below
  wood({0, stage.y}, {stage.x, stage.Bottom()});            // left
  wood({stage.Right(), stage.y}, {width, stage.Bottom()});  // right
  // A dark rebate and a gilt line round the stage where the window is wider or taller.
  if (stage.x > 2 || stage.y > 2) {
    const float s = stage.scale;
    list.AddRect({stage.x - 3 * s, stage.y - 3 * s}, {stage.Right() + 3 * s, stage.Bottom() + 3 * s}, theme::kWoodEdge,
                 0, 0, Stroke(4, s));
    list.AddRect({stage.x - 1, stage.y - 1}, {stage.Right() + 1, stage.Bottom() + 1}, WithAlpha(theme::kGilt, 160), 0,
                 0, 1);
  }
}

void FormView::DrawForm(ImDrawList& list, ui::Form& form, const Placement& at, const InputLook* look, bool interactive,
                        std::vector<PendingEvent>& typed) {
  // Everything of the form is clipped to the form's own box, so controls reaching past its edge
  // are cut.
  const Box whole = ScreenBox(at, {0, 0, form.Width(), form.Height()});
  list.PushClipRect(whole.min, whole.max, true);
  Background(list, form, at);

  // Map pictures lie under the screen's own controls.
  std::vector<const ui::Control*> order;
  // Map controls are gathered first so they draw under every screen control; within each layer the
  // form's own order is kept, later on top, as ControlAt assumes.
  order.reserve(form.Controls().size());
  for (const auto& c : form.Controls())
    if (c->layer == ui::Layer::Map) order.push_back(c.get());
  const std::size_t mapCount = order.size();
  for (const auto& c : form.Controls())
    if (c->layer == ui::Layer::Screen) order.push_back(c.get());

  // Computed once per form; when the map window has no area, every map control is skipped.
  const Box map = ScreenBox(at, MapWindow(form));
  for (std::size_t i = 0; i < order.size(); ++i) {
    const ui::Control& control = *order[i];
    if (!control.visible) continue;
    const bool onMap = i < mapCount;
    if (onMap) {
      if (map.Width() <= 0 || map.Height() <= 0) continue;
      list.PushClipRect(map.min, map.max, true);
    }
    const bool textual = control.GetKind() == ui::Kind::Label || control.GetKind() == ui::Kind::CheckBox;
    // Only labels and check boxes ask what lies under them; other controls paint their own ground
    // and use dark ink.
    const bool dark = textual && DarkBehind(form, order, i, at);
    DrawControl(list, form, control, at, dark, look, interactive, typed);
    if (onMap) list.PopClipRect();
  }
  list.PopClipRect();
}

// The county form is dark wood with the county map laid at the map's corner, sized by the form's
// map size or, where that is not set, by the texture's own size. Without a map texture only the
// wood shows.
void FormView::Background(ImDrawList& list, const ui::Form& form, const Placement& at) {
  const Box whole = ScreenBox(at, {0, 0, form.Width(), form.Height()});
  if (form.art == "county") {
    list.AddRectFilled(whole.min, whole.max, theme::kWoodDark);
    const Texture map = pictures_.CountyMap();
    if (!map.id) return;
    const int w = form.mapWidth > 0 ? form.mapWidth : map.width;
    const int h = form.mapHeight > 0 ? form.mapHeight : map.height;
    const Box box = ScreenBox(at, {form.mapX, form.mapY, w, h});
    list.AddImage(map.id, box.min, box.max);
    return;
  }
  // Parchment is laid from its tile, whatever the size of the sheet.
  if (!form.art.empty() && form.art != "parchment") {
    // Other art is asked for at the form's pixel size; a missing picture falls back to the framed
    // parchment below.
    const Texture picture =
        pictures_.Sprite(form.art, static_cast<int>(whole.Width()), static_cast<int>(whole.Height()));
    if (picture.id) {
      list.AddImage(picture.id, whole.min, whole.max);
      return;
    }
  }
  Parchment(list, whole, at.scale, true);
}

void FormView::Parchment(ImDrawList& list, const Box& box, float scale, bool framed) {
  // The UVs run to the box size over twice the tile size: a 1024-pixel box with a 256-pixel tile
  // gets u from 0 to 2.
  const Texture tile = pictures_.Tile("parchment");
  if (tile.id) {
    const float tw = static_cast<float>(tile.width > 0 ? tile.width : kTileSize);
    const float th = static_cast<float>(tile.height > 0 ? tile.height : kTileSize);
    list.AddImage(tile.id, box.min, box.max, {0, 0},
                  {box.Width() / (tw * kTileStretch), box.Height() / (th * kTileStretch)});
  } else {
    list.AddRectFilled(box.min, box.max, theme::kParchment);
  }
  // Age darkens the sheet towards its edges.
  const float edge = std::min({24 * scale, box.Width() / 5, box.Height() / 5});
  const ImU32 deep = WithAlpha(theme::kParchmentDeep, 150), none = WithAlpha(theme::kParchmentDeep, 0);
  // Four bands, each going from alpha 150 at its edge to 0 inward; at the corners two bands
  // overlap.
  list.AddRectFilledMultiColor(box.min, {box.max.x, box.min.y + edge}, deep, deep, none, none);
  list.AddRectFilledMultiColor({box.min.x, box.max.y - edge}, box.max, none, none, deep, deep);
  list.AddRectFilledMultiColor(box.min, {box.min.x + edge, box.max.y}, deep, none, none, deep);
  list.AddRectFilledMultiColor({box.max.x - edge, box.min.y}, box.max, none, deep, deep, none);
  if (!framed) return;
  // The dark outer line is inset by half its width so it lies wholly inside the box.
  const float outer = Stroke(3, scale);
  list.AddRect(Offset(box.min, outer / 2, outer / 2), Offset(box.max, -outer / 2, -outer / 2), theme::kFrameDark, 0, 0,
               outer);
  const float inset = std::round(6 * scale);
  const ImVec2 a = Offset(box.min, inset, inset), b = Offset(box.max, -inset, -inset);
  // The gilt inner line and its corner lozenges are left off when less than 8 scaled units would
  // lie between opposite lines.
  if (b.x - a.x < 8 * scale || b.y - a.y < 8 * scale) return;
  list.AddRect(a, b, theme::kGilt, 0, 0, Stroke(1, scale));
  const float r = std::max(2.0f, 3 * scale);
  for (const ImVec2 corner : {a, ImVec2{b.x, a.y}, b, ImVec2{a.x, b.y}}) Lozenge(list, corner, r, theme::kFrame);
}

// Whether what lies under a label or a check box is dark, so that pale writing reads on it.
bool FormView::DarkBehind(const ui::Form& form, const std::vector<const ui::Control*>& order, std::size_t index,
                          const Placement& at) {
  // Only the centre point of the label is tested against what lies under it.
  const ui::Control& self = *order[index];
  const ui::Rect r = FormRect(form, self);
  const float cx = static_cast<float>(r.x) + static_cast<float>(r.w) / 2;
  const float cy = static_cast<float>(r.y) + static_cast<float>(r.h) / 2;
  const auto covers = [&](const ui::Rect& under) {
    return cx >= static_cast<float>(under.x) && cy >= static_cast<float>(under.y) &&
           cx < static_cast<float>(under.x + under.w) && cy < static_cast<float>(under.y + under.h);
  };
  // Walks down the drawing order from just below this control, and the first visible control under
  // the centre decides: a sheet means light ground, a picture its measured brightness. A control
  // whose picture cannot be had is passed over.
  for (std::size_t j = index; j-- > 0;) {
    const ui::Control& under = *order[j];
    if (!under.visible || !covers(FormRect(form, under))) continue;
    if (PaintsSheet(under)) return false;
    if (under.GetKind() == ui::Kind::Frame && under.art == "parchment") return false;
    if ((under.GetKind() == ui::Kind::Image || under.GetKind() == ui::Kind::Frame) && !under.art.empty()) {
      const Box box = ScreenBox(at, FormRect(form, under));
      const Texture t = pictures_.Sprite(under.art, static_cast<int>(box.Width()), static_cast<int>(box.Height()));
      if (t.id) return t.brightness < 0.5f;
    }
  }
  // With no control deciding, the form's background does: on the county form, wood outside the map
  // counts as dark and the map by its brightness; a painted background goes by its brightness;
  // parchment, or a picture that cannot be had, counts as light.
  if (form.art == "county") {
    if (!covers(MapArea(form))) return true;
    return pictures_.CountyMap().brightness < 0.5f;
  }
  if (!form.art.empty() && form.art != "parchment") {
    const Texture t = pictures_.Sprite(form.art, static_cast<int>(static_cast<float>(form.Width()) * at.scale),
                                       static_cast<int>(static_cast<float>(form.Height()) * at.scale));
    if (t.id) return t.brightness < 0.5f;
  }
  return false;
}

void FormView::DrawControl(ImDrawList& list, ui::Form& form, const ui::Control& control, const Placement& at, bool dark,
                           const InputLook* look, bool interactive, std::vector<PendingEvent>& typed) {
  // Controls that round to no pixels are not drawn.
  const Box box = ScreenBox(at, FormRect(form, control));
  if (box.Width() <= 0 || box.Height() <= 0) return;
  const bool hovered = look && look->hovered == &control;
  // A held control looks pressed only while the mouse is still over it, which is also the only
  // place LeftUp clicks it.
  const bool held = look && look->held == &control && hovered;
  // Hot needs both the control and its form enabled; highlighted lights it up without the mouse.
  const bool hot = control.enabled && form.enabled && (control.highlighted || hovered);
  switch (control.GetKind()) {
    case ui::Kind::Label:
      DrawLabel(list, control, box, at.scale, dark);
      break;
    case ui::Kind::Button:
      DrawButton(list, control, box, at.scale, hot, held && control.enabled);
      break;
    case ui::Kind::Image:
      DrawImage(list, form, control, box, at.scale, hovered || control.highlighted);
      break;
    case ui::Kind::CheckBox:
      DrawCheckBox(list, control, box, at.scale, dark, hot);
      break;
    case ui::Kind::TextBox:
      DrawTextBox(list, form, control, box, at.scale, interactive, typed);
      break;
    case ui::Kind::ListBox:
      DrawListBox(list, form, control, box, at.scale, look);
      break;
    case ui::Kind::Frame:
      DrawFrame(list, control, box, at.scale);
      break;
  }
}

void FormView::Caption(ImDrawList& list, std::string_view text, Face face, const Box& box, float preferred,
                       float smallest, ImU32 colour, bool centred, bool wrap, bool shadow) {
  if (text.empty()) return;
  // When the layout gives no font, nothing is drawn.
  const TextBlock block = LayOutText(*fonts_, face, text, preferred, smallest, box.Width(), box.Height(), wrap);
  if (!block.font) return;
  // One line sits in the middle of its box; several start at the top, unless
  // they fit with room to spare.
  float y = box.min.y + std::max(0.0f, (box.Height() - block.height) / 2);
  // Text taller than its box starts at the top and is clipped at the bottom, so its first lines
  // stay readable.
  if (block.height > box.Height()) y = box.min.y;
  list.PushClipRect(box.min, box.max, true);
  for (const std::string_view line : block.lines) {
    float x = box.min.x;
    if (centred) {
      const float w = block.font->CalcTextSizeA(block.size, 1e9f, 0, line.data(), line.data() + line.size()).x;
      // Centred lines start on a whole pixel so the glyphs stay sharp.
      x = box.min.x + std::round((box.Width() - w) / 2);
    }
    // The shadow is one pixel down and right, drawn first so the writing lies over it; callers ask
    // for it on dark ground.
    if (shadow)
      list.AddText(block.font, block.size, {x + 1, y + 1}, theme::kShadow, line.data(), line.data() + line.size());
    list.AddText(block.font, block.size, {x, std::round(y)}, colour, line.data(), line.data() + line.size());
    y += LineAdvance(block.size);
  }
  list.PopClipRect();
}

void FormView::Icon(ImDrawList& list, const std::string& art, const Box& box, bool enabled) {
  // A disabled icon is drawn at alpha 110; a sprite that cannot be had draws nothing.
  const Texture t = pictures_.Sprite(art, static_cast<int>(box.Width()), static_cast<int>(box.Height()));
  if (t.id)
    list.AddImage(t.id, box.min, box.max, {0, 0}, {1, 1}, enabled ? IM_COL32_WHITE : IM_COL32(255, 255, 255, 110));
}

void FormView::DrawLabel(ImDrawList& list, const ui::Control& c, const Box& box, float scale, bool dark) {
  Box text = box;
  // An icon takes a square at the left, as high as the label or as wide, whichever is less, and
  // the text starts 4 scaled units after it.
  if (!c.art.empty()) {
    const float side = std::min(box.Height(), box.Width());
    Icon(list, c.art, {box.min, {box.min.x + side, box.min.y + side}}, c.enabled);
    text.min.x += side + std::round(4 * scale);
  }
  const float h = static_cast<float>(c.rect.h);
  // A one-line read-out gets writing to suit its height; a tall label is a text.
  const float units = h > 34 ? 15.0f : std::clamp(h * 0.74f, 11.0f, 17.0f);
  const std::string caption = c.Utf8();
  Caption(list, caption, Face::Regular, text, std::round(units * scale), std::round(9 * scale),
          InkFor(c.tone, c.enabled, dark), c.centred, true, dark);
}

void FormView::DrawButton(ImDrawList& list, const ui::Control& c, const Box& box, float scale, bool hot, bool held) {
  // Rounding grows with the scale but stays between 2 and 8 pixels.
  const float rounding = std::clamp(4 * scale, 2.0f, 8.0f);
  if (hot) {
    // A warm glow round the plaque under the mouse.
    for (int k = 5; k >= 1; --k) {
      // Five layers, widest and faintest first: alpha 30 at 8.5 scaled units out, rising by 16 a
      // step to 94 at 1.7.
      const float grow = static_cast<float>(k) * 1.7f * scale;
      list.AddRectFilled(Offset(box.min, -grow, -grow), Offset(box.max, grow, grow),
                         WithAlpha(theme::kGlow, 30 + (5 - k) * 16), rounding + grow);
    }
  }
  // Disabled wins over held, and held wins over the normal gradient.
  const ImU32 top = !c.enabled ? theme::kPlaqueDisabled : held ? theme::kPlaqueHeldTop : theme::kPlaqueTop;
  const ImU32 bottom = !c.enabled ? theme::kPlaqueDisabled : held ? theme::kPlaqueHeldBottom : theme::kPlaqueBottom;
  list.AddRectFilled(box.min, box.max, bottom, rounding);
  const float inset = rounding * 0.3f;
  list.AddRectFilledMultiColor(Offset(box.min, inset, inset), Offset(box.max, -inset, -inset), top, top, bottom,
                               bottom);
  // A light sheen over the top 45 percent shows the hover, and is left off while the plaque is
  // held.
  if (hot && !held) {
    const float h = box.Height() * 0.45f;
    list.AddRectFilledMultiColor(Offset(box.min, inset, inset), {box.max.x - inset, box.min.y + h},
                                 IM_COL32(255, 236, 170, 70), IM_COL32(255, 236, 170, 70), IM_COL32(255, 236, 170, 0),
                                 IM_COL32(255, 236, 170, 0));
  }
  const float frame = Stroke(2, scale);
  list.AddRect(box.min, box.max, c.enabled ? (hot ? theme::kFrameDark : theme::kFrame) : WithAlpha(theme::kFrame, 120),
               rounding, 0, frame);
  // A thin line just inside the frame, pale when up and dark when held, gives the plaque its
  // bevel.
  list.AddRect(Offset(box.min, frame, frame), Offset(box.max, -frame, -frame),
               held ? IM_COL32(90, 60, 30, 60) : IM_COL32(255, 250, 230, 120), std::max(0.0f, rounding - frame), 0, 1);

  const std::string caption = c.Utf8();
  Box inner{Offset(box.min, 4 * scale, 2 * scale), Offset(box.max, -4 * scale, -2 * scale)};
  // A held caption shifts one pixel down and right, as if the plaque were pushed in.
  if (held) inner = {Offset(inner.min, 1, 1), Offset(inner.max, 1, 1)};
  if (!c.art.empty()) {
    const float side = std::min(inner.Height(), inner.Width());
    // An icon without a caption is centred; with one, it sits at the left and the caption follows
    // it.
    if (caption.empty()) {
      const float x = std::round(inner.min.x + (inner.Width() - side) / 2);
      const float y = std::round(inner.min.y + (inner.Height() - side) / 2);
      Icon(list, c.art, {{x, y}, {x + side, y + side}}, c.enabled);
      return;
    }
    Icon(list, c.art, {inner.min, {inner.min.x + side, inner.min.y + side}}, c.enabled);
    inner.min.x += side + std::round(3 * scale);
  }
  const float h = static_cast<float>(c.rect.h);
  // A 24-unit button writes at 12 units and a 40-unit one at 20.
  const float units = std::clamp(h * 0.5f, 12.0f, 22.0f);
  // Gilt lozenges at both ends of a long plaque.
  if (c.art.empty() && box.Width() > box.Height() * 3.2f && box.Height() > 18 * scale) {
    const float r = std::max(2.0f, 2.6f * scale);
    const float cy = (box.min.y + box.max.y) / 2;
    Lozenge(list, {box.min.x + 8 * scale, cy}, r, c.enabled ? theme::kGilt : WithAlpha(theme::kGilt, 90));
    Lozenge(list, {box.max.x - 8 * scale, cy}, r, c.enabled ? theme::kGilt : WithAlpha(theme::kGilt, 90));
    inner.min.x += 8 * scale;
    inner.max.x -= 8 * scale;
  }
  Caption(list, caption, Face::Bold, inner, std::round(units * scale), std::round(9 * scale),
          InkFor(c.tone, c.enabled, false), true, true, false);
}

// The map preview's picture: the county map itself, not a painted sprite.
constexpr std::string_view kCountyPreview = "county.preview";
// The frame round the part of the county in view, drawn over the miniature.
constexpr std::string_view kViewFrame = "view.frame";

void FormView::DrawImage(ImDrawList& list, const ui::Form& form, const ui::Control& c, const Box& box, float scale,
                         bool hot) {
  // An image without a picture is a hot spot the player cannot see.
  if (c.art.empty()) return;
  // The county in small: the whole map, fitted into the frame.
  if (c.art == kCountyPreview) {
    const Texture map = pictures_.CountyMap();
    if (map.id && map.width > 0 && map.height > 0) {
      // The map is scaled evenly to fit and centred: a 400 by 200 map in a 100 by 100 box becomes
      // 100 by 50, 25 pixels down from the top.
      const float fit = std::min(box.Width() / static_cast<float>(map.width), box.Height() / static_cast<float>(map.height));
      const float w = static_cast<float>(map.width) * fit, h = static_cast<float>(map.height) * fit;
      const ImVec2 min{box.min.x + (box.Width() - w) / 2, box.min.y + (box.Height() - h) / 2};
      list.AddImage(map.id, min, {min.x + w, min.y + h});
    }
    return;
  }
  if (c.art == kViewFrame) {
    // A dark line outside a gilt one reads on meadow, wood and water alike.
    const float line = Stroke(2, scale);
    // The dark line lies just outside the box and the gilt one on its edge.
    list.AddRect(Offset(box.min, -line, -line), Offset(box.max, line, line), WithAlpha(theme::kFrameDark, 220), 0, 0,
                 line);
    list.AddRect(box.min, box.max, theme::kGilt, 0, 0, line);
    return;
  }
  Icon(list, c.art, box, c.enabled);
  // The glow needs the image hovered or highlighted, enabled, and either highlighted or answering
  // a click, a press or a right click.
  if (hot && c.enabled && (c.highlighted || Answers(form, c))) {
    const float rounding = std::clamp(3 * scale, 2.0f, 6.0f);
    list.AddRect(Offset(box.min, -1, -1), Offset(box.max, 1, 1), WithAlpha(theme::kGlow, 200), rounding, 0,
                 Stroke(1.5f, scale));
    list.AddRect(Offset(box.min, -3 * scale, -3 * scale), Offset(box.max, 3 * scale, 3 * scale),
                 WithAlpha(theme::kGlow, 70), rounding + 2 * scale, 0, Stroke(2, scale));
  }
}

void FormView::Well(ImDrawList& list, const Box& box, float scale) {
  list.AddRectFilled(box.min, box.max, theme::kWell, 2 * scale);
  // The shadow along the top is 5 scaled units deep, at most a third of the well's height.
  const float shade = std::min(5 * scale, box.Height() / 3);
  list.AddRectFilledMultiColor(box.min, {box.max.x, box.min.y + shade}, theme::kWellShadow, theme::kWellShadow,
                               WithAlpha(theme::kWellShadow, 0), WithAlpha(theme::kWellShadow, 0));
  list.AddRect(box.min, box.max, theme::kFrame, 2 * scale, 0, Stroke(1.5f, scale));
}

void FormView::DrawCheckBox(ImDrawList& list, const ui::Control& c, const Box& box, float scale, bool dark, bool hot) {
  // The square is at most 18 scaled units a side and centred vertically in the control.
  const float side = std::round(std::min(box.Height(), 18 * scale));
  const float y = std::round(box.min.y + (box.Height() - side) / 2);
  const Box square{{box.min.x, y}, {box.min.x + side, y + side}};
  if (hot)
    list.AddRectFilled(Offset(square.min, -2 * scale, -2 * scale), Offset(square.max, 2 * scale, 2 * scale),
                       WithAlpha(theme::kGlow, 110), 3 * scale);
  Well(list, square, scale);
  if (c.value != 0) {
    const ImU32 ink = c.enabled ? theme::kInk : theme::kInkFaded;
    // The tick's three points are fractions of the side, so it scales with the square; its stroke
    // is at least 1.5 pixels.
    const ImVec2 pts[] = {{square.min.x + side * 0.2f, square.min.y + side * 0.52f},
                          {square.min.x + side * 0.42f, square.min.y + side * 0.76f},
                          {square.min.x + side * 0.82f, square.min.y + side * 0.22f}};
    list.AddPolyline(pts, 3, ink, 0, std::max(1.5f, side * 0.14f));
  }
  const Box text{{square.max.x + std::round(6 * scale), box.min.y}, box.max};
  const float units = std::clamp(static_cast<float>(c.rect.h) * 0.7f, 11.0f, 16.0f);
  const std::string caption = c.Utf8();
  Caption(list, caption, Face::Regular, text, std::round(units * scale), std::round(9 * scale),
          InkFor(c.tone, c.enabled, dark), false, true, dark);
}

void FormView::DrawTextBox(ImDrawList& list, ui::Form& form, const ui::Control& c, const Box& box, float scale,
                           bool interactive, std::vector<PendingEvent>& typed) {
  Well(list, box, scale);
  const float units = std::clamp(static_cast<float>(c.rect.h) * 0.6f, 11.0f, 17.0f);
  const float pixels = std::round(units * scale);
  const float pad = std::round(5 * scale);
  const Box inner{Offset(box.min, pad, 0), Offset(box.max, -pad, 0)};
  // Without interaction, an enabled control and form, or an ImGui window to place a widget in, the
  // box only shows the control's text, and any edit buffer kept for it is dropped.
  if (!interactive || !c.enabled || !form.enabled || ImGui::GetCurrentContext() == nullptr ||
      ImGui::GetCurrentWindowRead() == nullptr) {
    editing_.erase(&c);
    Caption(list, c.Utf8(), Face::Regular, inner, pixels, std::round(9 * scale), InkFor(c.tone, c.enabled, false),
            false, false, false);
    return;
  }
  // The player types into an ImGui text field laid over the well.
  ImFont* font = fonts_->Pick(Face::Regular, pixels);
  // The id puts form and control names after ##, so the field shows no label and boxes with the
  // same name on two forms stay apart.
  const std::string id = "##" + form.Name() + "." + c.Name();
  const ImGuiID widget = ImGui::GetID(id.c_str());
  std::string& buffer = editing_[&c];
  // While the field is active the buffer keeps what the player typed; otherwise it is reset from
  // the control every frame, so changes made by the game show up.
  if (ImGui::GetActiveID() != widget) buffer = c.Utf8();
  ImGui::PushFont(font);
  const float fontPx = font ? font->FontSize : pixels;
  // The vertical padding centres the font's height in the well: a 24-pixel box with a 16-pixel
  // font gets 4 pixels above it.
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {0, std::max(0.0f, std::floor((box.Height() - fontPx) / 2))});
  ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 0);
  // Transparent frame colours let the well drawn above show through the field.
  ImGui::PushStyleColor(ImGuiCol_FrameBg, IM_COL32(0, 0, 0, 0));
  ImGui::PushStyleColor(ImGuiCol_FrameBgHovered, IM_COL32(0, 0, 0, 0));
  ImGui::PushStyleColor(ImGuiCol_FrameBgActive, IM_COL32(0, 0, 0, 0));
  ImGui::PushStyleColor(ImGuiCol_Text, InkFor(c.tone, true, false));
  ImGui::PushStyleColor(ImGuiCol_TextSelectedBg, theme::kChosen);
  ImGui::SetCursorScreenPos(inner.min);
  ImGui::SetNextItemWidth(inner.Width());
  // InputText returns true on each edit, so every change adds a Type event carrying the whole
  // text; here the events are only collected, not dispatched.
  if (ImGui::InputText(id.c_str(), &buffer)) {
    PendingEvent change;
    change.form = &form;
    change.event.kind = ui::EventKind::Type;
    change.event.control = c.Name();
    change.event.text = buffer;
    typed.push_back(std::move(change));
  }
  // Pops exactly the five colours and two style variables pushed above.
  ImGui::PopStyleColor(5);
  ImGui::PopStyleVar(2);
  ImGui::PopFont();
}

void FormView::DrawListBox(ImDrawList& list, const ui::Form& form, const ui::Control& c, const Box& box, float scale,
                           const InputLook* look) {
  Well(list, box, scale);
  // Follow runs before First is read, so a newly chosen entry is scrolled into view in the same
  // frame.
  scrolls_.Follow(c);
  const int first = scrolls_.First(c);
  const int rows = ListScrolls::VisibleRows(c);
  const int count = static_cast<int>(c.items.size());
  const float rowH = kListRowHeight * scale;
  const float pad = kListPadding * scale;
  // The bar, 7 scaled units wide, appears only when there are more items than rows, and the rows
  // are narrowed by its width.
  const bool scrolls = count > rows;
  const float barW = scrolls ? std::round(7 * scale) : 0;
  // A row is hovered only when this list is the hovered control; the mouse position is in form
  // units, as ListRowAt expects.
  const int hoverRow = look && look->hovered == &c ? ListRowAt(form, c, first, look->mouseX, look->mouseY) : -1;
  list.PushClipRect(Offset(box.min, 1, 1), Offset(box.max, -1, -1), true);
  const float pixels = std::round(14 * scale);
  for (int i = first; i < count && i < first + rows; ++i) {
    // Rows are placed as ListRowAt counts them, padding plus 20 units each, so the row drawn and
    // the row clicked agree.
    const float y = std::round(box.min.y + pad + static_cast<float>(i - first) * rowH);
    const ImVec2 a{box.min.x + pad, y}, b{box.max.x - pad - barW, y + rowH};
    if (i == c.value) {
      list.AddRectFilled(a, b, theme::kChosen, 2 * scale);
      list.AddRectFilled(a, {a.x + std::round(3 * scale), b.y}, theme::kChosenMark);
    } else if (i == hoverRow && c.enabled) {
      list.AddRectFilled(a, b, theme::kRowHover, 2 * scale);
    }
    // The chosen entry is bold, so it is fitted with the bold face's widths.
    const Face face = i == c.value ? Face::Bold : Face::Regular;
    const Box row{{a.x + 7 * scale, a.y}, {b.x - 2 * scale, b.y}};
    ImFont* font = fonts_->Pick(face, pixels);
    const std::string item = FitRow(font, pixels,
                                    CodesToUtf8(c.items[static_cast<std::size_t>(i)]), row.Width());
    Caption(list, item, face, row, pixels, std::round(9 * scale), InkFor(c.tone, c.enabled, false), false, false, false);
  }
  if (scrolls) {
    // A slim runner shows where the visible entries stand in the list.
    const float trackTop = box.min.y + pad, trackBottom = box.max.y - pad;
    const float x1 = box.max.x - pad, x0 = x1 - barW + 2 * scale;
    list.AddRectFilled({x0, trackTop}, {x1, trackBottom}, IM_COL32(120, 86, 46, 40), 3 * scale);
    const float span = trackBottom - trackTop;
    // The thumb is the visible share of the track, at least 10 scaled units long; its place is
    // first over the largest first, so 30 items, 6 rows and first 12 put it halfway.
    const float thumb = std::max(10 * scale, span * static_cast<float>(rows) / static_cast<float>(count));
    const float t = static_cast<float>(first) / static_cast<float>(std::max(1, count - rows));
    const float y0 = trackTop + (span - thumb) * t;
    list.AddRectFilled({x0, y0}, {x1, y0 + thumb}, theme::kFrame, 3 * scale);
  }
  list.PopClipRect();
}

void FormView::DrawFrame(ImDrawList& list, const ui::Control& c, const Box& box, float scale) {
  // Art other than parchment is drawn as a picture without a caption.
  if (!c.art.empty() && c.art != "parchment") {
    Icon(list, c.art, box, true);
    return;
  }
  // Frames larger than 60 by 40 scaled units get the full framed sheet; smaller ones get a plain
  // sheet with one thin border.
  Parchment(list, box, scale, box.Width() > 60 * scale && box.Height() > 40 * scale);
  if (box.Width() <= 60 * scale || box.Height() <= 40 * scale)
    list.AddRect(box.min, box.max, theme::kFrame, 0, 0, Stroke(1.5f, scale));
  const std::string caption = c.Utf8();
  if (!caption.empty()) {
    // The title sits in a strip from 8 to 30 scaled units below the top, bold, centred and on one
    // line.
    const Box title{Offset(box.min, 10 * scale, 8 * scale), {box.max.x - 10 * scale, box.min.y + 30 * scale}};
    Caption(list, caption, Face::Bold, title, std::round(18 * scale), std::round(10 * scale), theme::kInk, true, false,
            false);
  }
}

}  // namespace liege::sdl
