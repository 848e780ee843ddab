// The two rival lords.
#pragma once

#include "core/world.hpp"

namespace liege {

// The computer lords' turn. Their scripted rules come with their own work;
// until then their place in the end of turn, between the season's effect and
// the county checks, is kept by an empty step.
void RunComputerLords(World& world);

}  // namespace liege
