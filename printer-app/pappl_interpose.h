// Replacing a function of libpappl or libcups: a definition in the program with the name of an
// exported library function comes first for the dynamic linker, so libpappl's own calls reach
// it; the replacement does its part and calls the library's function, found here.
#pragma once

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace norvik::app {

template <typename Function>
Function pappl_original(const char* name) {
  void* symbol = dlsym(RTLD_NEXT, name);
  if (!symbol) {
    // Without PAPPL's own function nothing can go on safely.
    fprintf(stderr, "norvik-printer-app: %s not found in the libraries\n", name);
    abort();
  }
  return reinterpret_cast<Function>(symbol);
}

}  // namespace norvik::app
