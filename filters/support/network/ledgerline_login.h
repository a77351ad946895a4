// The Ledgerline login: one HTTPS POST of the user's credentials, and the job policy read from
// the reply.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ledgerline.h"

namespace norvik {

// The login path on the server.
constexpr const char* kLedgerlineLoginPath = "/ws/user_manager/MobileAccess/MobileAccessRestService/loginPost";

// Reads the policy from a login reply: the service wraps a JSON document in an XML string
// element (`<string ...>{...}</string>`, possibly after an XML declaration). Nothing when the
// wrapper is missing, the JSON is invalid or it has no "Policies" object. The members other
// than "VersionNumber" are looked up inside "Policies" by their exact (dotted) names; a member
// that is missing or not a string keeps its field's initial value, except the two credit numbers
// (read only under credit accounting), which become -1. Texts keep at most 255 bytes, except the
// password token, which is never cut (a cut token would fail at the device without a word).
std::optional<LedgerlinePolicy> parse_login_reply(std::string_view body);

// Logs in with the settings (one attempt) and returns the user's policy. On failure the user is
// told through the desktop notification ("Connection <user>" when the server could not be
// reached or the transfer failed, "Login <user>" when the reply is unusable or too large) and
// nothing is returned: the job is to be refused. The password never reaches standard error.
std::optional<LedgerlinePolicy> ledgerline_login(const LedgerlineSettings& settings);

}  // namespace norvik
