// The network module's table. Built into norvik-network.so with every other symbol hidden; the
// functions never let an exception out into the filter, which has its own copy of the support
// libraries.
#include "network_module.h"

#include <exception>

#include "cups_message.h"

namespace norvik {
namespace {

LedgerlineCheck ledgerline_check_entry(const LedgerlineSettings& settings, const JobFacts& job, FilterKind kind) {
  try {
    return run_ledgerline_check(settings, job, kind);
  } catch (const std::exception& e) {
    cups_message(MessageLevel::Error, "The Ledgerline check failed: %s", e.what());
  } catch (...) {
    cups_message(MessageLevel::Error, "The Ledgerline check failed.");
  }
  return check_without_policy(settings, job, kind);
}

void usage_report_entry(const UsageReport& report) {
  try {
    send_usage_report(report);
  } catch (const std::exception& e) {
    cups_message(MessageLevel::Debug, "The usage report was not sent: %s", e.what());
  } catch (...) {
    cups_message(MessageLevel::Debug, "The usage report was not sent.");
  }
}

const NetworkModule kModule{kNetworkModuleAbi, ledgerline_check_entry, usage_report_entry};

}  // namespace
}  // namespace norvik

extern "C" __attribute__((visibility("default"))) const norvik::NetworkModule* norvik_network_module() {
  return &norvik::kModule;
}
