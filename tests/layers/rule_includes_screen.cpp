// A rule that reaches for a screen: it must not build.
#include "economy/fields.hpp"
#include "screens/game.hpp"

int main() { return 0; }
