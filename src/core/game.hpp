// One running game: the state, the session, the random generator, the game
// directory and the machine's services. A test builds one in two lines, and two
// games can run side by side in one process.
#pragma once

#include <cstdint>
#include <optional>

#include "core/game_dir.hpp"
#include "core/game_state.hpp"
#include "core/rng.hpp"
#include "core/session.hpp"
#include "platform/services.hpp"

namespace liege {

struct Game {
  Game(GameDir directory, Services& platform, std::optional<std::uint64_t> seed = std::nullopt)
      : rng(seed), dir(std::move(directory)), services(platform) {}

  GameState state;
  Session session;
  Rng rng;
  GameDir dir;
  Services& services;
};

}  // namespace liege
