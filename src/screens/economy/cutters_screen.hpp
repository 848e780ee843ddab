// The workplace screens (`WoodFrm`, `Stonefrm`, `OreFrm`) and the cutters' pictures
// on the main screen's map.
#pragma once

#include "economy/cutters.hpp"
#include "screens/game.hpp"
#include "ui/form.hpp"

namespace liege {

// The workplace screens `WoodFrm`, `Stonefrm` and `OreFrm`.
class CutterFrm final : public ui::Form {
 public:
  CutterFrm(Game& game, Material material);
  void Load() override;
  void Activate() override;

 private:
  void SlotClick(int slot);

  Game& game_;
  Material material_;
};

// The screen of a workplace.
ScreenId CutterScreen(Material material);

// Main screen: a click on a cutter picture plays its sound and opens its
// screen. The ore mine stays closed while the rules are active and the second
// rival lord lives.
void OpenCutterScreen(Game& game, Material material);

}  // namespace liege
