// The screens of the county's works: the crops and cattle screens of the
// fields, the three workplaces, construction, the seat and the seat's
// construction site.
#pragma once

#include "screens/game.hpp"
#include "ui/form.hpp"

namespace liege {

// The yields of the crop fields (`CropsFrm`) or the cattle fields
// (`CattleFrm`): gross and net per field, the workers, the losses to birds or
// wolves and the year's total. Read only.
class FieldYieldFrm final : public ui::Form {
 public:
  FieldYieldFrm(Game& game, bool cattle);
  void Load() override;
  void Activate() override;

 private:
  Game& game_;
  bool cattle_;
};

// Registers CropsFrm, CattleFrm, WoodFrm, Stonefrm, OreFrm, BuildFrm,
// CastleFrm and BuildingFrm.
void RegisterCountyWorksScreens(Game& game);

}  // namespace liege
