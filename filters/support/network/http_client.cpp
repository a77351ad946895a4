/*
 * Sends one HTTPS POST through libcurl's easy interface. http_post sets up curl's global state,
 * builds the header list, sets the checks, limits and reply sink, performs once and turns the
 * outcome into an HttpResult. The reply flows through collect_reply into a ReplySink, whose
 * too_large flag tells a capped reply apart from other transfer errors.
 */
#include "http_client.h"

#include <curl/curl.h>

#include <memory>

#include "system_settings.h"

namespace norvik {

namespace {

// curl's process-wide state, set up and torn down around each request.
struct CurlGlobal {
  // ok records whether the global setup worked, so that the destructor cleans up only what was set
  // up.
  CurlGlobal() : ok(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) {}
  ~CurlGlobal() {
    if (ok) curl_global_cleanup();
  }
  bool ok;
};

struct EasyCloser {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct ListCloser {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// Collects the reply body up to its cap; a longer reply stops the transfer.
struct ReplySink {
  std::string* body;
  bool keep;
  size_t max;
  size_t received = 0;
  bool too_large = false;
};

size_t collect_reply(char* data, size_t size, size_t count, void* user) {
  auto* sink = static_cast<ReplySink*>(user);
  const size_t length = size * count;
  // Written as max - received so that the sum cannot overflow; received never exceeds max. With
  // max 10, received 8 and a 3-byte chunk, 3 > 2 and the transfer ends.
  if (length > sink->max - sink->received) {
    sink->too_large = true;
    return 0;  // curl ends the transfer with a write error
  }
  sink->received += length;
  // With keep false, the bytes still count against the cap but are not stored.
  if (sink->keep) sink->body->append(data, length);
  return length;
}

}  // namespace

HttpResult http_post(const HttpRequest& request) {
  HttpResult result;
  CurlGlobal global;
  std::unique_ptr<CURL, EasyCloser> curl(global.ok ? curl_easy_init() : nullptr);
  if (!curl) {
    result.error = "the HTTP library could not be set up";
    return result;
  }
  std::unique_ptr<curl_slist, ListCloser> headers;
  for (const auto& header : request.headers) {
    curl_slist* grown = curl_slist_append(headers.get(), header.c_str());
    if (!grown) {
      result.error = "out of memory";
      return result;
    }
    // curl_slist_append returns the head of the grown list, which still holds the old nodes.
    // Releasing first keeps reset from freeing them.
    headers.release();
    headers.reset(grown);
  }

  ReplySink sink{&result.body, request.keep_reply, request.max_reply};
  char error[CURL_ERROR_SIZE] = "";
  CURL* h = curl.get();
  curl_easy_setopt(h, CURLOPT_URL, request.url.c_str());
  // Only https is allowed, so a URL with another scheme fails in curl_easy_perform.
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(h, CURLOPT_POSTFIELDS, request.body.c_str());
  // The explicit size sends the whole body, so curl does not measure it up to the first NUL byte.
  curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
  if (headers) curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
  if (!request.user_agent.empty()) curl_easy_setopt(h, CURLOPT_USERAGENT, request.user_agent.c_str());
  if (request.prefer_http2) curl_easy_setopt(h, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_2TLS));
  // The peer must prove who it is: certificate chain and host name are both checked.
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!request.ca_file.empty()) curl_easy_setopt(h, CURLOPT_CAINFO, request.ca_file.c_str());
  // A dead or silent server must never hold the print queue.
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, request.connect_timeout_ms);
  curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, request.total_timeout_ms);
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  // A redirect is not followed; its 3xx status comes back as the result.
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, collect_reply);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, error);

  CURLcode code = curl_easy_perform(h);
  result.reply_too_large = sink.too_large;
  if (code != CURLE_OK) {
    // The error buffer holds curl's detailed text when it wrote one; otherwise the code's generic
    // text is used.
    result.error = error[0] ? error : curl_easy_strerror(code);
    // A reply stopped by the cap ends with curl's write error, so this clearer reason replaces it.
    if (sink.too_large) result.error = "the reply is larger than " + std::to_string(request.max_reply) + " bytes";
    return result;
  }
  // The status is read only after a complete transfer, so transferred is also true for 4xx and 5xx
  // replies.
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &result.status);
  result.transferred = true;
  return result;
}

// When CABundle is unset this is empty, and curl keeps its own trust store.
std::string configured_ca_bundle() { return system_setting("CABundle", ""); }

}  // namespace norvik
