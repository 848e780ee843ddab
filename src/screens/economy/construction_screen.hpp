// The construction screen (`BuildFrm`), the seat (`CastleFrm`), the seat's
// construction site (`BuildingFrm`), and the villages and windmills on the map
// with their attack and plunder buttons.
#pragma once

#include "economy/construction.hpp"
#include "screens/game.hpp"
#include "ui/form.hpp"

namespace liege {

// Main screen commands: the seat picture, the villages and windmills.
void SeatClick(Game& game);
void PlaceRightDown(Game& game, int place);
// The two buttons beside a chosen village or windmill: 1 attack (burn a
// windmill), 2 plunder.
void PlaceButtonClick(Game& game, int button);
// The village or windmill the buttons stand beside; 0 none.
int ChosenPlace(const Game& game);
// Hides the attack and plunder buttons.
void HidePlaceButtons(Game& game);

// The construction screen.
class BuildFrm final : public ui::Form {
 public:
  explicit BuildFrm(Game& game);
  void Load() override;
  void Activate() override;
  int Chosen() const { return chosen_; }

 private:
  void ResetScrollBox();
  void ChooseBuilding(int building);
  void Ok();
  void Cancel();

  Game& game_;
  int chosen_ = 0;
};

// What the standing seat gives, and the army inside its walls.
class CastleFrm final : public ui::Form {
 public:
  explicit CastleFrm(Game& game);
  void Load() override;
  void Activate() override;

 private:
  void Ungarrison();
  Game& game_;
};

// The seat level under construction.
class BuildingFrm final : public ui::Form {
 public:
  explicit BuildingFrm(Game& game);
  void Load() override;
  void Activate() override;

 private:
  Game& game_;
};

}  // namespace liege
