/*
 * Builds the login POST from the settings and sends it once with http_post. It wipes the body that
 * held the password and reads the reply with parse_login_reply. Each failure is reported through
 * notify_desktop with the job's user, and no policy is returned.
 */
#include "ledgerline_login.h"

#include <cstdio>

#include "cups_message.h"
#include "desktop_notification.h"
#include "http_client.h"
#include "safe_text.h"
#include "secret_memory.h"

namespace norvik {

namespace {

void notify_failure(const char* reason, const LedgerlineSettings& settings) {
  notify_desktop(std::string(reason) + " " + settings.job_user);
}

}  // namespace

std::optional<LedgerlinePolicy> ledgerline_login(const LedgerlineSettings& settings) {
  HttpRequest request;
  // Server and port are put into the URL as they were read, with no checks of their own.
  request.url = "https://" + settings.server + ":" + settings.port + kLedgerlineLoginPath;
  request.body = ledgerline_login_body(settings.username, settings.password);
  request.headers = ledgerline_login_headers();
  request.user_agent = kLedgerlineUserAgent;
  request.prefer_http2 = true;
  request.ca_file = configured_ca_bundle();

  HttpResult reply = http_post(request);
  // The wipe comes right after the post and before any return, so the password is cleared on every
  // path.
  wipe_secret(request.body);  // it holds the password
  // A capped reply also has transferred false. Testing it first makes it count as "Login" and not
  // as "Connection".
  if (reply.reply_too_large) {
    cups_message(MessageLevel::Debug, "The Ledgerline login reply is over %zu bytes; it is not read.", request.max_reply);
    notify_failure("Login", settings);
    return std::nullopt;
  }
  if (!reply.transferred) {
    stderr_printf("curl_easy_perform() failed: %s", reply.error.c_str());
    notify_failure("Connection", settings);
    return std::nullopt;
  }
  // Whatever status came back, the body decides.
  auto policy = parse_login_reply(reply.body);
  if (!policy) {
    cups_message(MessageLevel::Debug, "The Ledgerline login reply (HTTP status %ld) holds no policy.", reply.status);
    // No return here: control falls through and returns the empty policy.
    notify_failure("Login", settings);
  }
  return policy;
}

}  // namespace norvik
