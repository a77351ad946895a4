// Anonymous usage data: once per job, when the user agreed to it, a few events describing the
// printer model and the main job settings go to the analytics collector as form-encoded hits
// (measurement-protocol style) in batches posted to "<endpoint>/batch". Nothing identifies the
// user: the client identifier is a random value kept with the user's files. Failures lose events and never touch the job.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace norvik {

// A field with any value but the listed ones sends no event.
constexpr int kUsageUnknown = -1;

struct UsageReport {
  std::string user;    // the job's user name (whose stored client identifier is sent)
  std::string model;   // the PPD's model name; may be empty
  int duplex = kUsageUnknown;      // 0 one-sided, 1 two-sided long edge, 2 two-sided short edge
  int colour = kUsageUnknown;      // 0 colour, 1 monochrome
  int eco = kUsageUnknown;         // DorEzuva: 0 off, 1 on
  int language = kUsageUnknown;    // 0 VPDL, 1 PJL, 2 PDF
  int staple = kUsageUnknown;      // 0 off, 1 on
  int punch = kUsageUnknown;       // 0 off, 1 on
  int accounting = kUsageUnknown;  // job accounting: 0 off, 1 on
  int user_login = kUsageUnknown;  // 0 off, 1 on
};

// Where the hits go; from the system settings (AnalyticsEndpoint, AnalyticsTrackingId, CABundle).
struct AnalyticsTarget {
  std::string endpoint;     // e.g. "https://collector.example"; empty: nothing is sent
  std::string tracking_id;
  std::string ca_file;      // empty: the first system CA bundle file that exists, else curl's own
};

// Limits of the collection service.
constexpr size_t kMaxHitBytes = 8000;
constexpr size_t kMaxBatchHits = 20;
constexpr size_t kMaxBatchBytes = 15999;  // the sum of (hit size + 1) over a batch

// "&name=value" with the value percent-encoded (letters, digits and "-_.~" stay) and cut, when
// `limit` is not 0, to fewer than `limit` encoded characters, never inside an escape triple or
// a UTF-8 sequence.
std::string hit_parameter(std::string_view name, std::string_view value, size_t limit);

// The client identifier: the random one kept in the user's Settings file (written with the
// consent, settings_file.h), or, for a file written before there was one, a fresh random one for
// this job. Never derived from the user name or the machine, so it cannot be traced back.
std::string usage_client_id(const std::string& user);

// The hit texts of a report, in order (2 to 10). `language` is $LANGUAGE (nullptr: no "ul").
// Hits over kMaxHitBytes are dropped.
std::vector<std::string> usage_hits(const UsageReport& report, const std::string& tracking_id,
                                    const std::string& client_id, const char* language);

// The hits grouped into batch texts: each holds fewer than kMaxBatchHits + 1 hits and at most
// kMaxBatchBytes (counting one byte per hit for its separator), joined by "\r\n".
std::vector<std::string> usage_batches(const std::vector<std::string>& hits);

// Posts each batch (one attempt each, short time limits). Errors go to standard error only.
void send_usage_hits(const std::vector<std::string>& hits, const AnalyticsTarget& target);

// The report of one job to the configured collector; nothing at all without an endpoint.
void send_usage_report(const UsageReport& report, const AnalyticsTarget& target);
void send_usage_report(const UsageReport& report);

// The target from the system settings file.
AnalyticsTarget configured_analytics_target();

}  // namespace norvik
