// The game state and session as JSON, under the game's own names.
#pragma once

#include <nlohmann/json.hpp>

#include "screens/game.hpp"

namespace liege {

using Json = nlohmann::ordered_json;

// Every persistent field in save order; per-army fields as arrays of three, the
// computer lords as objects.
Json StateJson(const GameState& state);
// The difficulty, the options and the balance tables.
Json SessionJson(const Session& session);

}  // namespace liege
