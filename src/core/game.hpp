// One running game: the state, the session, the random generator, the game
// directory, the machine's services, the open screens and the timers. A test
// builds one in two lines, and two games can run side by side in one process.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/game_dir.hpp"
#include "core/game_state.hpp"
#include "core/rng.hpp"
#include "core/session.hpp"
#include "platform/services.hpp"
#include "ui/screens.hpp"
#include "ui/timers.hpp"

namespace liege {

struct Game;

// Makes a screen of the game; each area registers the screens it owns.
using ScreenFactory = std::function<std::unique_ptr<ui::Form>(Game&)>;

struct Game {
  Game(GameDir directory, Services& platform, std::optional<std::uint64_t> seed = std::nullopt)
      : rng(seed), dir(std::move(directory)), services(platform) {}
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  GameState state;
  Session session;
  Rng rng;
  GameDir dir;
  Services& services;
  ui::Screens screens;
  ui::Timers timers;  // the timer screen, `TimerFrm`

  // Screens by name. A screen is made on first use and kept for the rest of the
  // game, so what it remembers (the objectives met) survives its closing.
  void RegisterScreen(std::string name, ScreenFactory factory);
  bool HasScreen(std::string_view name) const;
  // The named screen; null when no area has built it.
  ui::Form* Screen(std::string_view name);
  // Shows the named screen modally; false when there is no such screen.
  bool ShowModal(std::string_view name);

 private:
  std::map<std::string, ScreenFactory, std::less<>> factories_;
  std::map<std::string, std::unique_ptr<ui::Form>, std::less<>> made_;
};

}  // namespace liege
