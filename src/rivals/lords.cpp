#include "rivals/lords.hpp"

namespace liege {

void RunComputerLords(World&) {}

}  // namespace liege
