#include "secret_memory.h"

#include <sys/prctl.h>
#include <sys/resource.h>

#include <cstring>

namespace norvik {

void keep_secrets_out_of_dumps() {
  prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
  struct rlimit none {};
  setrlimit(RLIMIT_CORE, &none);
}

void wipe_secret(std::string& text) {
  if (!text.empty()) explicit_bzero(text.data(), text.size());
  // The whole capacity: an earlier, longer value may have left bytes past the current end.
  text.resize(text.capacity());
  if (!text.empty()) explicit_bzero(text.data(), text.size());
  text.clear();
}

}  // namespace norvik
