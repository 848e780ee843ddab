// The front end without a window: each screen it shows is one line of JSON,
// and the player's choices come from the command line first, then from the
// standard input, one a line ("new 2", "load", "options", "quit", "begin").
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "frontend/front_end_screens.hpp"

namespace liege::frontend {

// Plays the screen until it decides or the choices run out (which decides
// nothing: no program follows). A refused choice prints {"refused": why} and
// the screen waits for the next.
void RunHeadless(FrontEndFrm& screen, const std::vector<std::string>& choices, std::istream& in, std::ostream& out);

}  // namespace liege::frontend
