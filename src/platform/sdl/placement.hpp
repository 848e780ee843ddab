// Where the forms of the screen stack stand in the window.
//
// Every screen has a fixed layout in its own units. The window shows a stage of
// the main screen's size, scaled to the window with its aspect kept; the rest of
// the window is a dark border. Screens no larger than the stage are drawn at the
// stage's scale, centred on it, so a modal screen sits over the main screen as it
// would on the game's own screen. A larger screen is fitted to the window alone.
#pragma once

#include <vector>

namespace liege::ui {
class Form;
}

namespace liege::sdl {

// A form on the window: its top-left corner in window pixels and the pixels per
// form unit.
struct Placement {
  float x = 0, y = 0;
  float scale = 1;
  int width = 0, height = 0;  // the form's size in its own units

  float Right() const { return x + static_cast<float>(width) * scale; }
  float Bottom() const { return y + static_cast<float>(height) * scale; }
  // A point in form units to window pixels, and back.
  float ScreenX(float unitX) const { return x + unitX * scale; }
  float ScreenY(float unitY) const { return y + unitY * scale; }
  float UnitX(float pixelX) const { return (pixelX - x) / scale; }
  float UnitY(float pixelY) const { return (pixelY - y) / scale; }
  bool Contains(float pixelX, float pixelY) const {
    return pixelX >= x && pixelY >= y && pixelX < Right() && pixelY < Bottom();
  }
  bool operator==(const Placement&) const = default;
};

// The largest placement of a width x height form inside the window with its
// aspect kept, centred. A form or window without area gets scale 1 at the origin.
Placement Fit(int width, int height, int windowWidth, int windowHeight);

// A form of width x height on the stage: centred at the stage's scale when it
// fits on the stage, else fitted to the window.
Placement OnStage(int width, int height, const Placement& stage, int windowWidth, int windowHeight);

// Placements of every form of the stack, bottom first, on a stage of
// stageWidth x stageHeight units.
std::vector<Placement> PlaceStack(const std::vector<ui::Form*>& stack, int stageWidth, int stageHeight, int windowWidth,
                                  int windowHeight);

}  // namespace liege::sdl
