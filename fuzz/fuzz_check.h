// Invariant checks of the fuzz targets: a broken one prints what broke and aborts, which
// libFuzzer records as a finding and the replay program turns into a failed test.
#pragma once

#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition, what)                                                   \
  do {                                                                                \
    if (!(condition)) {                                                               \
      fprintf(stderr, "fuzz invariant broken at %s:%d: %s\n", __FILE__, __LINE__, what); \
      abort();                                                                        \
    }                                                                                 \
  } while (0)
