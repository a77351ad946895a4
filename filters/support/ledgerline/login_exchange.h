// The Ledgerline login as it crosses the wire: the request (path, headers, form body) and the
// reading of the reply. Shared by the filters' login and the Print Panel's verification, so both
// send the same request and judge a reply by the same rules.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ledgerline.h"

namespace norvik {

// The login path on the server.
constexpr const char* kLedgerlineLoginPath = "/ws/user_manager/MobileAccess/MobileAccessRestService/loginPost";
constexpr const char* kLedgerlineUserAgent = "RUD";

// The request headers besides the user agent ("Name: value").
std::vector<std::string> ledgerline_login_headers();

// The form body "userID=...&userPWD=..." with both fields form-encoded, so that "&", "=", "+" or
// "%" in a password cannot add or change fields. The caller wipes it after use (it holds the
// password).
std::string ledgerline_login_body(std::string_view user, std::string_view password);

// Reads the policy from a login reply: the service wraps a JSON document in an XML string
// element (`<string ...>{...}</string>`, possibly after an XML declaration). Nothing when the
// wrapper is missing, the JSON is invalid or it has no "Policies" object. The members other
// than "VersionNumber" are looked up inside "Policies" by their exact (dotted) names; a member
// that is missing or not a string keeps its field's initial value, except the two credit numbers
// (read only under credit accounting), which become -1. Texts keep at most 255 bytes, except the
// password token, which is never cut (a cut token would fail at the device without a word).
std::optional<LedgerlinePolicy> parse_login_reply(std::string_view body);

// What a login reply means for the user: a policy (the filters print with it), credentials the
// server rejected by name, or a reply without a usable policy (an error page, anything else),
// with which the filters refuse every job as well.
enum class LoginReplyVerdict { Accepted, CredentialsRejected, Unusable };

// The verdict of a reply body, and its policy when accepted. Only a reply parse_login_reply
// accepts is accepted; "INVALID_USER_NAME_OR_PASSWORD" anywhere in a reply without a policy is
// a rejection of the credentials.
LoginReplyVerdict judge_login_reply(std::string_view body, LedgerlinePolicy* policy = nullptr);

}  // namespace norvik
