// Draws any form of the game from its model with ImGui's draw lists: parchment
// panels, brown ink, buttons as plaques, the county map under the map's
// pictures, and the screens below a modal one under a dark veil.
//
// The view never runs a handler. What the player types into a text box while a
// frame is being built is only recorded; the front end hands it to the form
// after the frame has been shown.
#pragma once

#include <imgui.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdl/fonts.hpp"
#include "platform/sdl/form_input.hpp"
#include "platform/sdl/placement.hpp"
#include "ui/form.hpp"

namespace liege::sdl {

// A picture ready to draw. No id: there is no such picture (nothing is drawn).
struct Texture {
  ImTextureID id = nullptr;
  int width = 0, height = 0;  // pixels
  float brightness = 0.5f;    // the mean brightness 0..1 of its visible pixels
};

// Where the view gets its pictures.
class PictureSource {
 public:
  virtual ~PictureSource() = default;
  // The picture of an art key at width x height pixels.
  virtual Texture Sprite(std::string_view art, int width, int height) = 0;
  // A picture that repeats without a seam, drawn tiled (the parchment).
  virtual Texture Tile(std::string_view art) = 0;
  // The county map, one pixel per map unit.
  virtual Texture CountyMap() = 0;
};

// An event recorded during a frame, for the form once the frame is shown.
struct PendingEvent {
  ui::Form* form = nullptr;
  ui::Event event;
};

// What the input knows about the top form.
struct InputLook {
  const ui::Control* hovered = nullptr;  // under the mouse
  const ui::Control* held = nullptr;     // the left button went down on it
  float mouseX = -1, mouseY = -1;        // in the form's units
};

class FormView {
 public:
  FormView(const Fonts& fonts, PictureSource& pictures, ListScrolls& scrolls)
      : fonts_(&fonts), pictures_(pictures), scrolls_(scrolls) {}
  // The faces were built anew (between frames).
  void SetFonts(const Fonts& fonts) { fonts_ = &fonts; }

  // Draws the whole stack, bottom first, on a window of the given size: the
  // wooden border, each form at its placement, and a veil below each modal
  // screen. Text boxes of the top form take typing when `interactive` (an ImGui
  // window must be current); what is typed goes to `typed`.
  void DrawStack(ImDrawList& list, const std::vector<ui::Form*>& stack, const std::vector<Placement>& placements,
                 float windowWidth, float windowHeight, const InputLook& look, bool interactive,
                 std::vector<PendingEvent>& typed);

  // Draws one form at its placement.
  void DrawForm(ImDrawList& list, ui::Form& form, const Placement& at, const InputLook* look, bool interactive,
                std::vector<PendingEvent>& typed);

 private:
  struct Box {
    ImVec2 min, max;
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
  };
  Box ScreenBox(const Placement& at, const ui::Rect& r) const;
  void Backdrop(ImDrawList& list, float width, float height, const Placement& stage);
  void Background(ImDrawList& list, const ui::Form& form, const Placement& at);
  void Parchment(ImDrawList& list, const Box& box, float scale, bool framed);
  bool DarkBehind(const ui::Form& form, const std::vector<const ui::Control*>& order, std::size_t index,
                  const Placement& at);
  void DrawControl(ImDrawList& list, ui::Form& form, const ui::Control& control, const Placement& at, bool dark,
                   const InputLook* look, bool interactive, std::vector<PendingEvent>& typed);
  void DrawLabel(ImDrawList& list, const ui::Control& c, const Box& box, float scale, bool dark);
  void DrawButton(ImDrawList& list, const ui::Control& c, const Box& box, float scale, bool hot, bool held);
  void DrawImage(ImDrawList& list, const ui::Form& form, const ui::Control& c, const Box& box, float scale, bool hot);
  void DrawCheckBox(ImDrawList& list, const ui::Control& c, const Box& box, float scale, bool dark, bool hot);
  void DrawTextBox(ImDrawList& list, ui::Form& form, const ui::Control& c, const Box& box, float scale,
                   bool interactive, std::vector<PendingEvent>& typed);
  void DrawListBox(ImDrawList& list, const ui::Form& form, const ui::Control& c, const Box& box, float scale,
                   const InputLook* look);
  void DrawFrame(ImDrawList& list, const ui::Control& c, const Box& box, float scale);
  void Well(ImDrawList& list, const Box& box, float scale);
  void Icon(ImDrawList& list, const std::string& art, const Box& box, bool enabled);
  void Caption(ImDrawList& list, std::string_view text, Face face, const Box& box, float preferred, float smallest,
               ImU32 colour, bool centred, bool wrap, bool shadow);

  const Fonts* fonts_;
  PictureSource& pictures_;
  ListScrolls& scrolls_;
  // What a text box holds while the player edits it.
  std::map<const ui::Control*, std::string> editing_;
};

}  // namespace liege::sdl
