/*
 * Loads the network shared object on first use and forwards the policy check and the usage report
 * to its table. Without a module, the check falls back to one with no policy, and the report is
 * not sent. admit_ledgerline_job wraps the check for the filters: it wipes the password and gives
 * nothing for a refused job or an unusable policy.
 */
#include "network_services.h"

#include <dlfcn.h>

#include "cups_message.h"
#include "secret_memory.h"

namespace norvik::network {
namespace {

// The module of this installation, loaded once per process and never unloaded: the filters
// run one job each.
const NetworkModule* installed_module(MessageLevel failure_level) {
  static std::string failure;
  // A function-local static, so dlopen is tried only once per process. A failure is then reported
  // again on every later call, at that call's level.
  static const NetworkModule* module = load_network_module(NORVIK_NETWORK_MODULE, &failure);
  if (!module) cups_message(failure_level, "The network module could not be loaded: %s", failure.c_str());
  return module;
}

}  // namespace

const NetworkModule* load_network_module(const char* path, std::string* why) {
  // RTLD_NOW resolves every symbol at load, so a missing library fails here and not during a job.
  // RTLD_LOCAL keeps the module's symbols out of later lookups.
  void* handle = dlopen(path, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* error = dlerror();
    // When dlerror gives no text, the path stands as the reason.
    if (why) *why = error ? error : path;
    return nullptr;
  }
  using Entry = const NetworkModule* (*)();
  auto entry = reinterpret_cast<Entry>(dlsym(handle, kNetworkModuleEntry));
  const NetworkModule* table = entry ? entry() : nullptr;
  // A table from another build is refused before any call through it, and its handle is closed. A
  // handle that is accepted is never closed.
  if (!table || table->abi != kNetworkModuleAbi || !table->run_ledgerline_check || !table->send_usage_report) {
    if (why) *why = std::string(path) + " is not the network module of this build of the driver";
    dlclose(handle);
    return nullptr;
  }
  return table;
}

LedgerlineCheck run_ledgerline_check(const LedgerlineSettings& settings, const JobFacts& job, FilterKind kind) {
  if (const NetworkModule* module = installed_module(MessageLevel::Error))
    return module->run_ledgerline_check(settings, job, kind);
  return check_without_policy(settings, job, kind);
}

std::optional<LedgerlineCheck> admit_ledgerline_job(LedgerlineSettings& settings, const JobFacts& job,
                                                    FilterKind kind) {
  LedgerlineCheck check = network::run_ledgerline_check(settings, job, kind);
  // The password is wiped whatever the decision, once the module has used it.
  wipe_secret(settings.password);
  if (!check.decision.allowed) {
    cups_message(MessageLevel::Warning, "QLV settings have stopped printing");
    return std::nullopt;
  }
  if (!ledgerline_policy_fits(*check.policy)) {
    cups_message(MessageLevel::Error, "%s", kLedgerlineLoginUnusable);
    return std::nullopt;
  }
  return check;
}

void send_usage_report(const UsageReport& report) {
  if (const NetworkModule* module = installed_module(MessageLevel::Debug)) module->send_usage_report(report);
}

}  // namespace norvik::network
