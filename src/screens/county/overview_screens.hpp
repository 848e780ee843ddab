// The small screens the main screen opens itself: the whole county at a glance
// (F2), what the county is (F11), about the game (F12), and the developer's
// view of the whole game state.
#pragma once

#include "screens/game.hpp"
#include "ui/form.hpp"

namespace liege {

// The county in miniature (F2): the painted county scaled down with its
// towns, fields, sites, the rivals' seats and every army the main screen
// shows, each where it stands, and a frame round the part of the map in view.
// A click on the miniature centres the main screen's map there, as far as its
// edges allow, and closes the screen.
class MapPreviewFrm final : public ui::Form {
 public:
  explicit MapPreviewFrm(Game& game);
  void Activate() override;

  // Looks at the place (x, y) of the miniature, counted from its top-left corner.
  void LookAt(int x, int y);

 private:
  // A rectangle of the map (map units) on the miniature.
  ui::Rect OnMiniature(const ui::Rect& onMap) const;

  Game& game_;
};

// A page of text with a title and a close button.
class TextPageFrm final : public ui::Form {
 public:
  TextPageFrm(Game& game, std::string name, int title, std::vector<int> lines);
  void Activate() override;

 private:
  Game& game_;
  int title_;
  std::vector<int> lines_;
};

// Every saved field of the game, by name, for the developer.
class StateViewFrm final : public ui::Form {
 public:
  explicit StateViewFrm(Game& game);
  void Activate() override;

 private:
  Game& game_;
};

void RegisterOverviewScreens(Game& game);

}  // namespace liege
