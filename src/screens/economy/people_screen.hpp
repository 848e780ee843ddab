// The tax screen (`TaxFrm`) and the people screen (`PeopleFrm`): the rate, the
// food eaten and what moves the people's mood.
#pragma once

#include "economy/people.hpp"
#include "screens/game.hpp"
#include "ui/form.hpp"

namespace liege {

class TaxFrm final : public ui::Form {
 public:
  explicit TaxFrm(Game& game);
  void Load() override;
  void Activate() override;

 private:
  void Change(int step);
  void ShowRate();
  void Ok();

  Game& game_;
};

class PeopleFrm final : public ui::Form {
 public:
  explicit PeopleFrm(Game& game);
  void Load() override;
  void Activate() override;

 private:
  void Feed(bool meat, bool on);
  void ShowFood();
  void Ok();

  Game& game_;
};

void RegisterPeopleScreens(Game& game);

}  // namespace liege
