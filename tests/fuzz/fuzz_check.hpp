// What the fuzz targets share: a check that stops the run on a broken promise.
#pragma once

#include <cstdio>
#include <cstdlib>

// A reader broke one of its promises: say which, then abort so that libFuzzer
// keeps the input as a crash artifact.
#define LIEGE_FUZZ_CHECK(condition, what)                                                  \
  do {                                                                                     \
    if (!(condition)) {                                                                    \
      std::fprintf(stderr, "%s:%d: broken promise: %s\n", __FILE__, __LINE__, what);      \
      std::abort();                                                                        \
    }                                                                                      \
  } while (false)
