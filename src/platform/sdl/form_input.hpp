// The mouse and the keys on a form: which control is under a point, and the
// game's events that a press, a release, a move or a key sends.
//
// Only the screen on top of the stack takes input. The router runs handlers as
// soon as it is told of an input, so the front end calls it between frames,
// never while a frame is being built: a handler may open a modal screen, which
// runs whole frames of its own before the call returns.
#pragma once

#include <map>

#include "ui/form.hpp"

namespace liege::sdl {

// A list box's entries, in form units.
constexpr float kListRowHeight = 20.0f;
constexpr float kListPadding = 3.0f;

// Where a control stands on its form, in form units: map controls move with
// the map's corner.
ui::Rect FormRect(const ui::Form& form, const ui::Control& control);

// The part of the form the county map covers (empty without a map).
ui::Rect MapArea(const ui::Form& form);

// Where map controls can be seen and touched: the map's area, or the whole form
// when the form does not say how large its map is.
ui::Rect MapWindow(const ui::Form& form);

// Whether a control can be under the mouse: it is visible, and it is not a
// plain label. A label lets the mouse through to what lies below it unless it
// answers an event itself; panels, pictures and hot spots do not.
bool TakesMouse(const ui::Form& form, const ui::Control& control);

// The control under a point given in form units: screen controls lie over map
// controls, and a later control over an earlier one; a map control counts only
// where it lies in the map's window (MapWindow). A point on the bare map gives the form's
// "MapSurface" control when it has a visible one. Null when nothing is there.
ui::Control* ControlAt(ui::Form& form, float x, float y);

// How far each list box is scrolled: the first entry shown.
class ListScrolls {
 public:
  int First(const ui::Control& list) const;
  // Moves by `rows` entries (negative: up), keeping the last entry in sight.
  void Scroll(const ui::Control& list, int rows);
  // Brings the chosen entry into sight when it changed since the last look.
  void Follow(const ui::Control& list);
  // Entries that fit in the list's box.
  static int VisibleRows(const ui::Control& list);

 private:
  struct State {
    int first = 0;
    int lastValue = -1;
  };
  std::map<const ui::Control*, State> lists_;
};

// The entry of a list box under a point given in form units, or -1.
int ListRowAt(const ui::Form& form, const ui::Control& list, int firstRow, float x, float y);

class InputRouter {
 public:
  explicit InputRouter(ListScrolls& scrolls) : scrolls_(scrolls) {}

  // The mouse moved to (x, y) in form units of the top form. When the control
  // under it changed, that control gets MouseOver. True when something changed
  // that the screen shows (the control under the mouse).
  bool Move(ui::Form& top, float x, float y);
  // The left button: Press on the way down, Release on the way up to the control
  // that was pressed; Click when it goes up on the control it went down on, a
  // tick for a check box, a choice for a list box.
  void LeftDown(ui::Form& top, float x, float y);
  void LeftUp(ui::Form& top, float x, float y);
  void RightDown(ui::Form& top, float x, float y);
  // The wheel scrolls the list box under the mouse. True when a list moved.
  bool Wheel(ui::Form& top, float x, float y, int rows);
  void Key(ui::Form& top, ui::KeyPress key, bool down);

  // The mouse left the window or another screen came on top: the control under
  // the mouse is forgotten, so the next move reports it anew.
  void Forget();

  // The control under the mouse and the one held down, on `form`; null on others.
  const ui::Control* Hovered(const ui::Form& form) const { return &form == hoverForm_ ? hover_ : nullptr; }
  const ui::Control* Held(const ui::Form& form) const { return &form == pressForm_ ? pressed_ : nullptr; }

 private:
  ListScrolls& scrolls_;
  const ui::Form* hoverForm_ = nullptr;
  ui::Control* hover_ = nullptr;
  const ui::Form* pressForm_ = nullptr;
  ui::Control* pressed_ = nullptr;
};

}  // namespace liege::sdl
