// Shared objects that are not this build's network module: without the table, or (with
// STRAY_WITH_TABLE) with a table of another interface version.
#include "network_module.h"

#ifdef STRAY_WITH_TABLE
namespace {
const norvik::NetworkModule kOther{norvik::kNetworkModuleAbi + 1, nullptr, nullptr};
}
extern "C" const norvik::NetworkModule* norvik_network_module() { return &kOther; }
#else
extern "C" int norvik_stray_module() { return 1; }
#endif
