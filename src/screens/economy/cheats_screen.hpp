// The phrase box (`CheatFrm`) and the list of phrases (`CheatListFrm`).
#pragma once

#include "economy/cheats.hpp"
#include "screens/game.hpp"
#include "ui/form.hpp"

namespace liege {

class CheatFrm final : public ui::Form {
 public:
  explicit CheatFrm(Game& game);
  void Load() override;
  void Activate() override;
  void Unload() override;

  // One tick of `CheatTimer`: tests the text against the phrases.
  void Tick();

 private:
  Game& game_;
  std::optional<CheatPhrases> phrases_;
};

// The developer's list of the phrases (the main screen's fifth developer button).
class CheatListFrm final : public ui::Form {
 public:
  explicit CheatListFrm(Game& game);
  void Load() override;

 private:
  Game& game_;
};

void RegisterCheatScreens(Game& game);

}  // namespace liege
