/*
 * Finds the control of a form under a point and turns mouse and key input on the top form into
 * that form's events. ControlAt looks at screen controls before map controls, the latest first. It
 * uses FormRect to shift map controls by the map's corner and MapWindow to limit where they can be
 * hit. InputRouter records the hovered and the pressed control together with the form each belongs
 * to, and reports them only for that same form. ListScrolls keeps each list box's first shown row,
 * keyed by the control's address, and ListRowAt uses that row to turn a point into an entry.
 */
#include "platform/sdl/form_input.hpp"

#include <algorithm>
#include <cmath>

namespace liege::sdl {
namespace {

// Every event kind a control can answer; a label that handles any one of them takes the mouse (see
// TakesMouse).
constexpr ui::EventKind kAllEvents[] = {ui::EventKind::Click, ui::EventKind::RightDown, ui::EventKind::MouseOver,
                                        ui::EventKind::Press, ui::EventKind::Release,   ui::EventKind::Select,
                                        ui::EventKind::Check, ui::EventKind::Type};

// True when the form has a handler for this control's name under any of the kinds above.
bool Answers(const ui::Form& form, const ui::Control& control) {
  return std::any_of(std::begin(kAllEvents), std::end(kAllEvents),
                     [&](ui::EventKind kind) { return form.Handles(control.Name(), kind); });
}

// The overlap of two rectangles given as corner plus size, or an empty Rect when they only touch
// or do not meet; {0,0,100,50} and {80,10,40,100} give {80,10,20,40}.
ui::Rect Intersect(const ui::Rect& a, const ui::Rect& b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

// Half-open: the left and top edges belong to the rectangle and the right and bottom ones do not,
// so two controls that touch never both claim a point.
bool Inside(const ui::Rect& r, float x, float y) {
  return x >= static_cast<float>(r.x) && y >= static_cast<float>(r.y) && x < static_cast<float>(r.x + r.w) &&
         y < static_cast<float>(r.y + r.h);
}

// Only kind, control name and index are set; every other field keeps the default of ui::Event.
ui::Event EventFor(ui::EventKind kind, const ui::Control& control, int index = 0) {
  ui::Event event;
  event.kind = kind;
  event.control = control.Name();
  event.index = index;
  return event;
}

// A click with the place it fell, measured from the control's top-left corner.
ui::Event ClickAt(const ui::Form& form, const ui::Control& control, float x, float y) {
  ui::Event event = EventFor(ui::EventKind::Click, control);
  const ui::Rect r = FormRect(form, control);
  // The point is floored to a whole form unit before the corner is subtracted: a click at x 130.7
  // on a control whose FormRect starts at 120 gives x 10.
  event.x = static_cast<int>(std::floor(x)) - r.x;
  event.y = static_cast<int>(std::floor(y)) - r.y;
  return event;
}

}  // namespace

// Screen controls keep their own rect; a map control at x 40 with mapX -200 lands at -160 on the
// form.
ui::Rect FormRect(const ui::Form& form, const ui::Control& control) {
  ui::Rect r = control.rect;
  if (control.layer == ui::Layer::Map) {
    r.x += form.mapX;
    r.y += form.mapY;
  }
  return r;
}

// Without a positive map width and height the form has no map and the result is empty; otherwise
// the map is clipped to the form, so a map scrolled partly off the form counts only where it
// shows.
ui::Rect MapArea(const ui::Form& form) {
  if (form.mapWidth <= 0 || form.mapHeight <= 0) return {};
  return Intersect({form.mapX, form.mapY, form.mapWidth, form.mapHeight}, {0, 0, form.Width(), form.Height()});
}

ui::Rect MapWindow(const ui::Form& form) {
  const ui::Rect area = MapArea(form);
  // An empty area, from no map or a map wholly off the form, falls back to the whole form, so map
  // controls stay reachable.
  return area.w > 0 && area.h > 0 ? area : ui::Rect{0, 0, form.Width(), form.Height()};
}

bool TakesMouse(const ui::Form& form, const ui::Control& control) {
  if (!control.visible) return false;
  // Any visible control that is not a label takes the mouse; a label takes it only when the form
  // handles one of its events.
  return control.GetKind() != ui::Kind::Label || Answers(form, control);
}

ui::Control* ControlAt(ui::Form& form, float x, float y) {
  // Points outside the form hit nothing, even where a map control's rect reaches that far.
  const ui::Rect whole{0, 0, form.Width(), form.Height()};
  if (!Inside(whole, x, y)) return nullptr;
  const auto& controls = form.Controls();
  const bool inMapWindow = Inside(MapWindow(form), x, y);
  // The screen layer is searched first so it covers the map; the map pass is skipped entirely when
  // the point lies outside the map window.
  for (const ui::Layer layer : {ui::Layer::Screen, ui::Layer::Map}) {
    if (layer == ui::Layer::Map && !inMapWindow) break;
    // Walking backward gives the later control, drawn on top, the first claim on the point.
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
      ui::Control& control = **it;
      if (control.layer != layer || !TakesMouse(form, control)) continue;
      if (Inside(FormRect(form, control), x, y)) return &control;
    }
  }
  // Reached only when no control took the point: a point on the map's area that no map control
  // covers goes to the visible MapSurface control, if the form has one.
  if (Inside(MapArea(form), x, y)) {
    ui::Control* surface = form.Find("MapSurface");
    if (surface && surface->visible) return surface;
  }
  return nullptr;
}

// The rows that fit between the paddings, at least one: a list 126 units high holds floor((126 -
// 6) / 20) = 6 rows.
int ListScrolls::VisibleRows(const ui::Control& list) {
  const float inner = static_cast<float>(list.rect.h) - 2 * kListPadding;
  return std::max(1, static_cast<int>(std::floor(inner / kListRowHeight)));
}

// A list never scrolled starts at row 0; a stored row is clamped to the current item count, so a
// list that has shrunk still shows a full last page.
int ListScrolls::First(const ui::Control& list) const {
  const auto it = lists_.find(&list);
  const int last = std::max(0, static_cast<int>(list.items.size()) - VisibleRows(list));
  return it == lists_.end() ? 0 : std::clamp(it->second.first, 0, last);
}

// operator[] creates the state the first time a list is seen. The clamp keeps the last page full:
// 10 items in 6 rows allow first rows 0 to 4.
void ListScrolls::Scroll(const ui::Control& list, int rows) {
  State& state = lists_[&list];
  const int last = std::max(0, static_cast<int>(list.items.size()) - VisibleRows(list));
  state.first = std::clamp(state.first + rows, 0, last);
}

// Acts only when the chosen entry differs from the last call, so a list scrolled by the wheel is
// not pulled back each frame while the choice stays put. An out-of-range value, such as -1 for no
// choice, is recorded but moves nothing.
void ListScrolls::Follow(const ui::Control& list) {
  State& state = lists_[&list];
  if (state.lastValue == list.value) return;
  state.lastValue = list.value;
  if (list.value < 0 || list.value >= static_cast<int>(list.items.size())) return;
  const int rows = VisibleRows(list);
  // Scrolls no further than needed, up until the choice is the top row or down until it is the
  // bottom row: with 6 rows, first 0 and value 8, first becomes 3.
  if (list.value < state.first)
    state.first = list.value;
  else if (list.value >= state.first + rows)
    state.first = list.value - rows + 1;
}

// Works in form units, as ControlAt does; the result is -1 in the top padding, below the last
// visible row, or past the last item.
int ListRowAt(const ui::Form& form, const ui::Control& list, int firstRow, float x, float y) {
  const ui::Rect r = FormRect(form, list);
  if (!Inside(r, x, y)) return -1;
  const float inside = y - static_cast<float>(r.y) - kListPadding;
  if (inside < 0) return -1;
  // With row height 20 and padding 3, on a list at y 100, a point at y 145 lies 42 units in: shown
  // row 2, so entry firstRow + 2.
  const int shown = static_cast<int>(std::floor(inside / kListRowHeight));
  if (shown >= ListScrolls::VisibleRows(list)) return -1;
  const int row = firstRow + shown;
  return row < static_cast<int>(list.items.size()) ? row : -1;
}

// Reports a change only when the form or the control under the mouse differs from the last call.
// MouseOver goes to the new control only, and nothing is sent when the mouse leaves all controls.
bool InputRouter::Move(ui::Form& top, float x, float y) {
  ui::Control* target = ControlAt(top, x, y);
  if (&top == hoverForm_ && target == hover_) return false;
  hoverForm_ = &top;
  hover_ = target;
  if (target) top.Dispatch(EventFor(ui::EventKind::MouseOver, *target));
  return true;
}

// The target, or null, is recorded on every press so that LeftUp can compare with it; Press is
// dispatched only when the form handles it.
void InputRouter::LeftDown(ui::Form& top, float x, float y) {
  ui::Control* target = ControlAt(top, x, y);
  pressForm_ = &top;
  pressed_ = target;
  if (target && top.Handles(target->Name(), ui::EventKind::Press))
    top.Dispatch(EventFor(ui::EventKind::Press, *target));
}

void InputRouter::LeftUp(ui::Form& top, float x, float y) {
  // The press counts only if it happened on this same form. The record is cleared before any
  // handler runs, so a press begun from within a handler starts clean.
  ui::Control* pressed = &top == pressForm_ ? pressed_ : nullptr;
  pressForm_ = nullptr;
  pressed_ = nullptr;
  if (!pressed) return;
  if (top.Handles(pressed->Name(), ui::EventKind::Release)) {
    top.Dispatch(EventFor(ui::EventKind::Release, *pressed));
    // The release may have opened and closed screens or hidden the control.
    if (top.Closed()) return;
  }
  // A release off the pressed control, or over another control, sends no tick, no choice and no
  // click.
  if (ControlAt(top, x, y) != pressed) return;
  switch (pressed->GetKind()) {
    case ui::Kind::CheckBox:
      // The Check event carries the opposite of the current value, 1 when unticked and 0 when
      // ticked; the value itself is left for the handler to change.
      top.Dispatch(EventFor(ui::EventKind::Check, *pressed, pressed->value != 0 ? 0 : 1));
      break;
    case ui::Kind::ListBox: {
      // The row comes from the list's present scroll position; a release in the padding or below
      // the items chooses nothing.
      const int row = ListRowAt(top, *pressed, scrolls_.First(*pressed), x, y);
      if (row >= 0) top.Dispatch(EventFor(ui::EventKind::Select, *pressed, row));
      break;
    }
    default:
      break;
  }
  // The Check or Select handler may have closed the form.
  if (top.Closed()) return;
  // Other controls are sent a Click without asking for a handler; check boxes and list boxes get
  // one, after their Check or Select, only when the form handles Click for them.
  if (pressed->GetKind() != ui::Kind::CheckBox && pressed->GetKind() != ui::Kind::ListBox)
    top.Dispatch(ClickAt(top, *pressed, x, y));
  else if (top.Handles(pressed->Name(), ui::EventKind::Click))
    top.Dispatch(ClickAt(top, *pressed, x, y));
}

void InputRouter::RightDown(ui::Form& top, float x, float y) {
  if (ui::Control* target = ControlAt(top, x, y)) top.Dispatch(EventFor(ui::EventKind::RightDown, *target));
}

// Only list boxes scroll; the result is true only when the clamped first row really moved, so the
// wheel at either end of a list gives false.
bool InputRouter::Wheel(ui::Form& top, float x, float y, int rows) {
  ui::Control* target = ControlAt(top, x, y);
  if (!target || target->GetKind() != ui::Kind::ListBox) return false;
  const int before = scrolls_.First(*target);
  scrolls_.Scroll(*target, rows);
  return scrolls_.First(*target) != before;
}

// Keys go to the form as a whole, not to the control under the mouse.
void InputRouter::Key(ui::Form& top, ui::KeyPress key, bool down) { top.DispatchKey(key, down); }

// Clearing both records makes the next Move report its control even when it is the same one, and
// makes a pending LeftUp send nothing.
void InputRouter::Forget() {
  hoverForm_ = nullptr;
  hover_ = nullptr;
  pressForm_ = nullptr;
  pressed_ = nullptr;
}

}  // namespace liege::sdl
