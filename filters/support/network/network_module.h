// The interface of the network module, norvik-network.so: the two steps of a filter that need
// curl, TLS and D-Bus. The filters load the module only for a job that takes one of these steps
// (see network_services.h), so that a job that takes neither starts without mapping and
// relocating those libraries, a third of a filter's start-up.
#pragma once

#include "ledgerline_check.h"
#include "usage_report.h"

namespace norvik {

struct NetworkModule {
  int abi;  // kNetworkModuleAbi of the build that made the module
  LedgerlineCheck (*run_ledgerline_check)(const LedgerlineSettings& settings, const JobFacts& job, FilterKind kind);
  void (*send_usage_report)(const UsageReport& report);
};

// Changes whenever NetworkModule or a record it passes changes shape.
constexpr int kNetworkModuleAbi = 1;

// The module's one exported symbol, a function returning its table.
constexpr const char* kNetworkModuleEntry = "norvik_network_module";

}  // namespace norvik

extern "C" const norvik::NetworkModule* norvik_network_module();
