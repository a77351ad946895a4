// The filters' one HTTP client (the only code that includes curl): a single HTTPS POST with
// certificate and host-name checks on, connect and total time limits, and a cap on the reply.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "form_encoding.h"

namespace norvik {

struct HttpRequest {
  std::string url;                   // https only; other schemes are refused by the client
  std::string body;                  // sent as the POST fields
  std::vector<std::string> headers;  // "Name: value"
  std::string user_agent;
  bool prefer_http2 = false;         // ask for HTTP/2, falling back to HTTP/1.1
  std::string ca_file;               // trusted certificates; empty: the system's trust store
  long connect_timeout_ms = 5000;
  long total_timeout_ms = 10000;
  bool keep_reply = true;            // false: the reply body is read and dropped
  size_t max_reply = 256 * 1024;     // a longer reply ends the transfer as an error
};

struct HttpResult {
  bool transferred = false;   // the request went out and a whole reply came back
  bool reply_too_large = false;
  long status = 0;            // HTTP status code of the reply
  std::string body;           // the reply body (when kept)
  std::string error;          // curl's text for a failed transfer
};

// Sends one POST; one attempt, no redirects followed.
HttpResult http_post(const HttpRequest& request);

// The CA bundle to trust: the system settings' CABundle when set, else empty (the library's
// own trust store).
std::string configured_ca_bundle();

}  // namespace norvik
