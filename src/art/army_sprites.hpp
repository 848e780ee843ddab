// The pictures of the lord's own soldiers: the armies marching on the map, the
// marker of the chosen army, the waypoints it may walk to, the portraits of the
// soldier types and the lord's agents, the army screen's board and marks, and
// the status panel's marks for the armies and agents.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "art/paint_kit.hpp"

namespace liege::art {

struct ArmyPicture {
  std::string key;
  int w, h;        // the size the game shows it at
  float dw, dh;    // the design box it is drawn in
  std::function<void(Pen&)> draw;
  std::string same;  // a name whose picture this one shows instead, or empty
};

// Every picture of this family, each once.
std::vector<ArmyPicture> ArmyPictures();

}  // namespace liege::art
