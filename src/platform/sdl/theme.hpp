// The colours of the game's screens: parchment, brown ink, dark wood around the
// stage, and the two tones of the read-outs.
#pragma once

#include <imgui.h>

namespace liege::sdl::theme {

// The border around the stage and behind everything: dark oiled wood.
constexpr ImU32 kWoodDark = IM_COL32(40, 26, 16, 255);
constexpr ImU32 kWoodMid = IM_COL32(78, 52, 32, 255);
constexpr ImU32 kWoodEdge = IM_COL32(20, 13, 8, 255);

// Parchment: the light middle, the darker edge, the brown frame and its gilt line.
constexpr ImU32 kParchment = IM_COL32(236, 220, 180, 255);
constexpr ImU32 kParchmentShade = IM_COL32(214, 190, 140, 255);
constexpr ImU32 kParchmentDeep = IM_COL32(190, 160, 108, 255);
constexpr ImU32 kFrame = IM_COL32(92, 58, 30, 255);
constexpr ImU32 kFrameDark = IM_COL32(58, 34, 16, 255);
constexpr ImU32 kGilt = IM_COL32(196, 150, 72, 255);

// Ink.
constexpr ImU32 kInk = IM_COL32(58, 36, 19, 255);
constexpr ImU32 kInkFaded = IM_COL32(58, 36, 19, 110);
constexpr ImU32 kInkWarning = IM_COL32(150, 28, 20, 255);
constexpr ImU32 kInkDone = IM_COL32(40, 100, 30, 255);
// Text on dark ground (a label over the wooden bars or the map).
constexpr ImU32 kPale = IM_COL32(244, 230, 196, 255);
constexpr ImU32 kPaleFaded = IM_COL32(244, 230, 196, 120);
constexpr ImU32 kPaleWarning = IM_COL32(255, 120, 96, 255);
constexpr ImU32 kPaleDone = IM_COL32(150, 226, 120, 255);
constexpr ImU32 kShadow = IM_COL32(12, 7, 3, 200);

// Buttons: a plaque lighter at the top, the glow of the one under the mouse.
constexpr ImU32 kPlaqueTop = IM_COL32(244, 228, 186, 255);
constexpr ImU32 kPlaqueBottom = IM_COL32(206, 176, 120, 255);
constexpr ImU32 kPlaqueHeldTop = IM_COL32(196, 166, 112, 255);
constexpr ImU32 kPlaqueHeldBottom = IM_COL32(226, 204, 156, 255);
constexpr ImU32 kPlaqueDisabled = IM_COL32(204, 194, 170, 255);
constexpr ImU32 kGlow = IM_COL32(255, 204, 96, 255);

// Boxes the player writes in or chooses from: a recessed, lighter sheet.
constexpr ImU32 kWell = IM_COL32(246, 236, 210, 255);
constexpr ImU32 kWellShadow = IM_COL32(120, 86, 46, 90);
constexpr ImU32 kChosen = IM_COL32(176, 122, 48, 110);
constexpr ImU32 kChosenMark = IM_COL32(140, 84, 26, 255);
constexpr ImU32 kRowHover = IM_COL32(176, 122, 48, 45);

// The veil over screens below a modal one.
constexpr ImU32 kVeil = IM_COL32(16, 10, 5, 150);

}  // namespace liege::sdl::theme
