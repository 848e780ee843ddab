/*
 * Works out where each form of the screen stack stands in the window. Fit scales a form to the
 * window with its aspect kept and centres it. OnStage centres a form no larger than the stage at
 * the stage's scale. PlaceStack fits the stage once, then places every form of the stack on it in
 * stack order.
 */
#include "platform/sdl/placement.hpp"

#include <algorithm>
#include <cmath>

#include "ui/form.hpp"

namespace liege::sdl {

Placement Fit(int width, int height, int windowWidth, int windowHeight) {
  Placement p;
  p.width = width;
  p.height = height;
  if (width <= 0 || height <= 0 || windowWidth <= 0 || windowHeight <= 0) return p;
  // The smaller ratio wins so that both sides fit: a 640x480 form in a 1920x1080 window gets
  // min(3, 2.25) = 2.25, leaving 1920 - 1440 = 480 pixels, split as a 240-pixel border on each
  // side.
  p.scale = std::min(static_cast<float>(windowWidth) / static_cast<float>(width),
                     static_cast<float>(windowHeight) / static_cast<float>(height));
  // Whole pixels for the corner, so that the form's edges are sharp.
  p.x = std::floor((static_cast<float>(windowWidth) - static_cast<float>(width) * p.scale) / 2);
  p.y = std::floor((static_cast<float>(windowHeight) - static_cast<float>(height) * p.scale) / 2);
  return p;
}

Placement OnStage(int width, int height, const Placement& stage, int windowWidth, int windowHeight) {
  // A form larger than the stage on either side is fitted alone, so its scale may differ from the
  // forms beneath it.
  if (width > stage.width || height > stage.height) return Fit(width, height, windowWidth, windowHeight);
  Placement p;
  p.width = width;
  p.height = height;
  p.scale = stage.scale;
  p.x = std::floor(stage.x + static_cast<float>(stage.width - width) * stage.scale / 2);
  p.y = std::floor(stage.y + static_cast<float>(stage.height - height) * stage.scale / 2);
  return p;
}

std::vector<Placement> PlaceStack(const std::vector<ui::Form*>& stack, int stageWidth, int stageHeight, int windowWidth,
                                  int windowHeight) {
  const Placement stage = Fit(stageWidth, stageHeight, windowWidth, windowHeight);
  std::vector<Placement> placements;
  placements.reserve(stack.size());
  for (const ui::Form* form : stack)
    placements.push_back(OnStage(form->Width(), form->Height(), stage, windowWidth, windowHeight));
  return placements;
}

}  // namespace liege::sdl
