/*
 * Builds and sends the usage report. usage_hits turns a UsageReport into form-encoded event hits
 * that share a common prefix of ids, language and application fields. usage_batches packs them
 * under hit and byte limits. send_usage_hits posts each batch to the endpoint's /batch path with
 * short timeouts and drops the replies. configured_analytics_target supplies the endpoint, the
 * tracking id and a CA bundle; with no endpoint, nothing is sent.
 */
#include "cups_message.h"
#include "usage_report.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "http_client.h"
#include "settings_file.h"
#include "system_settings.h"

namespace norvik {

namespace {

constexpr const char* kAppName = "Norvik Linux Printer Driver";
constexpr const char* kAppVersion = "5.0.0";

// The bytes of the UTF-8 character that starts at `text[i]`: 1 for ASCII and for any byte that
// does not start a whole, well-formed sequence.
size_t utf8_length(std::string_view text, size_t i) {
  const unsigned char c = static_cast<unsigned char>(text[i]);
  // The lead byte sets the length: 110xxxxx gives 2, 1110xxxx gives 3, 11110xxx gives 4. A
  // continuation byte or any other byte gives 1.
  size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
  // A sequence cut short by the end of the text, or with a byte that is not 10xxxxxx, falls back
  // to a single byte.
  if (i + n > text.size()) return 1;
  for (size_t k = 1; k < n; k++)
    if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
  return n;
}

// The event hit text: the common part, then category, action and label.
std::string event_hit(const std::string& common, const char* action, const std::string& label) {
  // Category and action go through hit_parameter with caps of 150 and 500 encoded bytes; an empty
  // label adds no el field.
  std::string hit = common + hit_parameter("ec", "Print", 150) + hit_parameter("ea", action, 500);
  if (!label.empty()) hit += hit_parameter("el", label, 500);
  return hit;
}

// The label of a field's value among `labels`, or nothing for another value.
const char* label_of(int value, std::initializer_list<const char*> labels) {
  // A negative or out-of-range value gives nullptr, so that preference sends no hit.
  if (value < 0 || value >= static_cast<int>(labels.size())) return nullptr;
  // std::initializer_list has no operator[], so the element is reached through begin().
  return labels.begin()[value];
}

}  // namespace

std::string hit_parameter(std::string_view name, std::string_view value, size_t limit) {
  std::string encoded;
  // Each step encodes one whole character, so a cap never splits a UTF-8 sequence or its escape.
  for (size_t i = 0; i < value.size();) {
    const size_t n = utf8_length(value, i);
    const std::string piece = form_encode(value.substr(i, n));
    // Stops when adding would reach the limit, so the value stays below it. With limit 5 and
    // 2-byte pieces, two pieces fit (4); a third would make 6 and stops. A limit of 0 means no
    // cap.
    if (limit != 0 && encoded.size() + piece.size() >= limit) break;
    encoded += piece;
    i += n;
  }
  // Only the value is encoded; the name is used as given.
  return "&" + std::string(name) + "=" + encoded;
}

std::string usage_client_id(const std::string& user) {
  // A client id stored for the user is reused; otherwise a new one is made.
  if (auto stored = read_usage_client_id(user)) return *stored;
  return new_usage_client_id();
}

std::vector<std::string> usage_hits(const UsageReport& report, const std::string& tracking_id,
                                    const std::string& client_id, const char* language) {
  // The tracking and client ids have no cap (limit 0).
  std::string common = "v=1&aip=1&t=event" + hit_parameter("tid", tracking_id, 0) + hit_parameter("cid", client_id, 0);
  // LANGUAGE may be unset (null), and then the ul field is left out.
  if (language) common += hit_parameter("ul", language, 20);
  common += hit_parameter("an", kAppName, 100) + hit_parameter("av", kAppVersion, 100);

  std::vector<std::string> events;
  // The driver and OS events are always built; after them comes one Preferences event for each
  // field whose value has a label.
  events.push_back(event_hit(common, "Driver", report.model));
  events.push_back(event_hit(common, "OS", "Linux - Unknown"));
  const char* preferences[] = {
      label_of(report.duplex, {"Duplex:ONESIDED", "Duplex:TWOSIDEDLONGEDGE", "Duplex:TWOSIDEDSHORTEDGE"}),
      label_of(report.colour, {"ColorMode:COLOR", "ColorMode:MONOCHROME"}),
      label_of(report.eco, {"DorEzuva:OFF", "DorEzuva:ON"}),
      label_of(report.language, {"PDL:VPDL", "PDL:PJL", "PDL:PDF"}),
      label_of(report.staple, {"Staple:OFF", "Staple:ON"}),
      label_of(report.punch, {"Punch:OFF", "Punch:ON"}),
      label_of(report.accounting, {"JobAccounting:OFF", "JobAccounting:ON"}),
      label_of(report.user_login, {"UserLogin:OFF", "UserLogin:ON"}),
  };
  for (const char* label : preferences)
    if (label) events.push_back(event_hit(common, "Preferences", label));

  std::vector<std::string> hits;
  for (auto& hit : events)
    if (hit.size() <= kMaxHitBytes) hits.push_back(std::move(hit));
  return hits;
}

std::vector<std::string> usage_batches(const std::vector<std::string>& hits) {
  std::vector<std::string> batches;
  size_t next = 0;
  while (next < hits.size()) {
    std::string batch;
    size_t count = 0, bytes = 0;
    // A batch closes when it holds kMaxBatchHits hits or when the next hit, counted with one extra
    // byte, would pass kMaxBatchBytes.
    while (next < hits.size() && count < kMaxBatchHits && bytes + hits[next].size() + 1 <= kMaxBatchBytes) {
      if (count > 0) batch += "\r\n";
      batch += hits[next];
      bytes += hits[next].size() + 1;
      count++;
      next++;
    }
    // Skipping the hit keeps next moving, so the outer loop always ends.
    if (count == 0) {
      next++;  // a hit too large for any batch (never built: hits are at most kMaxHitBytes)
      continue;
    }
    batches.push_back(std::move(batch));
  }
  return batches;
}

void send_usage_hits(const std::vector<std::string>& hits, const AnalyticsTarget& target) {
  if (target.endpoint.empty()) return;
  std::string endpoint = target.endpoint;
  while (!endpoint.empty() && endpoint.back() == '/') endpoint.pop_back();
  for (const auto& batch : usage_batches(hits)) {
    HttpRequest request;
    request.url = endpoint + "/batch";
    request.body = batch;
    request.ca_file = target.ca_file;
    // A collector that is down costs the job about a second, never more.
    request.connect_timeout_ms = 1000;
    request.total_timeout_ms = 1500;
    // The reply is read and dropped, but it still counts against a 1 MiB cap.
    request.keep_reply = false;
    request.max_reply = 1 << 20;
    HttpResult result = http_post(request);
    // A failed batch is logged and the next batches are still tried.
    if (!result.transferred) stderr_printf("curl_easy_perform() failed: %s", result.error.c_str());
  }
}

void send_usage_report(const UsageReport& report, const AnalyticsTarget& target) {
  // An empty endpoint returns before the client id is read.
  if (target.endpoint.empty()) return;
  const std::string cid = usage_client_id(report.user);
  send_usage_hits(usage_hits(report, target.tracking_id, cid, getenv("LANGUAGE")), target);
}

void send_usage_report(const UsageReport& report) { send_usage_report(report, configured_analytics_target()); }

AnalyticsTarget configured_analytics_target() {
  AnalyticsTarget target;
  target.endpoint = system_setting("AnalyticsEndpoint", "");
  target.tracking_id = system_setting("AnalyticsTrackingId", "");
  target.ca_file = configured_ca_bundle();
  if (target.ca_file.empty()) {
    // When no CABundle is set, the first of these files that can be read is used; if none can be
    // read, the field stays empty and curl keeps its own trust store.
    for (const char* bundle : {"/etc/ssl/ca-bundle.pem", "/etc/pki/tls/certs/ca-bundle.crt",
                               "/etc/ssl/certs/ca-certificates.crt"}) {
      if (access(bundle, R_OK) == 0) {
        target.ca_file = bundle;
        break;
      }
    }
  }
  return target;
}

}  // namespace norvik
