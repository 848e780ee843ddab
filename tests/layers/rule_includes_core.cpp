// A rule that uses what lies below it: it builds.
#include "economy/fields.hpp"

int main() { return 0; }
