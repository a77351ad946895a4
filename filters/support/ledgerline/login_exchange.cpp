#include "login_exchange.h"

#include <cjson/cJSON.h>

#include <cctype>
#include <climits>
#include <memory>

#include "form_encoding.h"
#include "safe_text.h"

namespace norvik {

namespace {

constexpr size_t kPolicyTextMax = 255;

struct JsonDelete {
  void operator()(cJSON* json) const { cJSON_Delete(json); }
};

// The JSON text inside the reply's `<string ...>` element: after the ">" that closes its start
// tag, up to the first "</string>" after that.
std::optional<std::string_view> wrapped_json(std::string_view body) {
  size_t tag = 0;
  for (;;) {
    tag = body.find("<string", tag);
    if (tag == std::string_view::npos) return std::nullopt;
    const size_t after = tag + 7;
    if (after < body.size() && (body[after] == '>' || isspace(static_cast<unsigned char>(body[after])))) break;
    tag = after;  // another element whose name merely begins with "string"
  }
  const size_t open_end = body.find('>', tag);
  if (open_end == std::string_view::npos) return std::nullopt;
  const size_t close = body.find("</string>", open_end + 1);
  if (close == std::string_view::npos) return std::nullopt;
  return body.substr(open_end + 1, close - open_end - 1);
}

// The JSON text with every "\u0000" escape made "\uFFFD" (the replacement character). cJSON
// ends its strings at a NUL, so a token "AB\u0000CD" would otherwise come out as "AB": cut
// without a trace. With the replacement character in its place the text is no longer printable
// ASCII, and the filters refuse the job (ledgerline_policy_fits).
std::string without_nul_escapes(std::string_view json) {
  std::string out;
  out.reserve(json.size());
  for (size_t i = 0; i < json.size(); i++) {
    if (json[i] == '\0') {
      out += "\xEF\xBF\xBD";  // a raw NUL byte, which is not JSON, ends cJSON's strings as well
      continue;
    }
    if (json[i] != '\\' || i + 1 >= json.size()) {
      out += json[i];
      continue;
    }
    if (json.compare(i + 1, 5, "u0000") == 0) {
      out += "\\uFFFD";
      i += 5;
    } else {
      out += json.substr(i, 2);  // an escape pair, an escaped backslash included
      i++;
    }
  }
  return out;
}

// The string value of member `name` of `object`, or nothing when missing or not a string.
std::optional<std::string> member_text(const cJSON* object, const char* name) {
  const cJSON* item = cJSON_GetObjectItemCaseSensitive(object, name);
  if (!cJSON_IsString(item) || !item->valuestring) return std::nullopt;
  return std::string(item->valuestring);
}

std::string policy_text(const cJSON* object, const char* name) {
  return utf8_prefix(member_text(object, name).value_or(""), kPolicyTextMax);
}

bool policy_switch(const cJSON* object, const char* name) {
  auto value = member_text(object, name);
  return value && (*value == "ON" || *value == "PV.On");
}

// The decimal number at the start of the text, after blanks and a sign; 0 when there is none.
int leading_number(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) i++;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.size() && isdigit(static_cast<unsigned char>(text[i])); i++)
    if (value <= INT_MAX) value = value * 10 + (text[i] - '0');
  if (value > INT_MAX) value = INT_MAX;
  return static_cast<int>(negative ? -value : value);
}

int credit_number(const cJSON* object, const char* name) {
  auto value = member_text(object, name);
  return value ? leading_number(*value) : -1;
}

// "print" and "printandcolor" block all printing (1), "color" colour printing (2).
int block_code(const cJSON* object, const char* name) {
  auto value = member_text(object, name);
  if (!value) return 0;
  if (*value == "print" || *value == "printandcolor") return 1;
  if (*value == "color") return 2;
  return 0;
}

}  // namespace

std::vector<std::string> ledgerline_login_headers() { return {"Accept: text/*", "charsets: utf-8"}; }

std::string ledgerline_login_body(std::string_view user, std::string_view password) {
  return "userID=" + form_encode(user) + "&userPWD=" + form_encode(password);
}

std::optional<LedgerlinePolicy> parse_login_reply(std::string_view body) {
  auto json_text = wrapped_json(body);
  if (!json_text) return std::nullopt;
  const std::string json = without_nul_escapes(*json_text);
  std::unique_ptr<cJSON, JsonDelete> root(cJSON_ParseWithLength(json.data(), json.size()));
  if (!root) return std::nullopt;
  const cJSON* policies = cJSON_GetObjectItemCaseSensitive(root.get(), "Policies");
  if (!cJSON_IsObject(policies)) return std::nullopt;

  LedgerlinePolicy policy;
  policy.version = policy_text(root.get(), "VersionNumber");
  policy.driver_user = policy_text(policies, "DriverAccess.Username");
  policy.password_token = member_text(policies, "DriverAccess.PasswordToken").value_or("");
  policy.full_color_print = policy_switch(policies, "JE.FullColorPrint");
  policy.mono_print = policy_switch(policies, "JE.MonoPrint");
  policy.scan = policy_switch(policies, "JE.Scan");
  policy.eco_print_restriction = policy_switch(policies, "DR.DorEzuvaRestriction");
  policy.duplex_restriction = policy_switch(policies, "DR.DuplexRestriction");
  policy.credit_accounting = policy_switch(policies, "Credit_accounting");
  if (policy.credit_accounting) {
    policy.credit_minimum = credit_number(policies, "Credit_minimum");
    policy.credit_remaining = credit_number(policies, "Credit_remaining");
  }
  policy.quota_accounting = policy_switch(policies, "Quota_accounting");
  if (policy.quota_accounting) {
    policy.total_pages_block = block_code(policies, "Disable_Operation_TotalPages");
    policy.color_block = block_code(policies, "Disable_Operation_Color");
  }
  policy.user_token = policy_text(policies, "UserToken");
  return policy;
}

LoginReplyVerdict judge_login_reply(std::string_view body, LedgerlinePolicy* policy) {
  auto parsed = parse_login_reply(body);
  if (parsed) {
    if (policy) *policy = *parsed;
    return LoginReplyVerdict::Accepted;
  }
  if (body.find("INVALID_USER_NAME_OR_PASSWORD") != std::string_view::npos) return LoginReplyVerdict::CredentialsRejected;
  return LoginReplyVerdict::Unusable;
}

}  // namespace norvik
