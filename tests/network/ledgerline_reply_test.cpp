// The Ledgerline login reply read into a policy: the XML wrapper, the JSON, the field rules.
#include <gtest/gtest.h>

#include "ledgerline.h"
#include "ledgerline_login.h"

namespace norvik {
namespace {

// Puts a JSON text inside the string element, with an XML declaration in front, so each case below
// only writes its JSON.
std::string wrapped(const std::string& json) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><string xmlns=\"http://schemas.microsoft.com/2003/10/Serialization/\">" +
         json + "</string>";
}

// Every body here must give an empty optional: a missing or unclosed wrapper, JSON that does not
// parse, and Policies that is absent or not an object. The last case shows that an element whose
// name only starts with "string" is not taken as the wrapper.
TEST(LoginReply, UnusableRepliesGiveNoPolicy) {
  struct Case {
    const char* name;
    std::string body;
  } cases[] = {
      {"empty body", ""},
      {"JSON without the wrapper", "{\"Policies\":{}}"},
      {"no closing element", "<string>{\"Policies\":{}}"},
      {"invalid JSON", wrapped("{\"Policies\":{")},
      {"no Policies", wrapped("{\"VersionNumber\":\"5\"}")},
      {"Policies not an object", wrapped("{\"Policies\":\"ON\"}")},
      {"HTML error page", "<html><head><title>500</title></head><body>Internal error</body></html>"},
      {"element that only begins with string", "<strings>{\"Policies\":{}}</string>"},
  };
  for (const auto& c : cases) EXPECT_FALSE(parse_login_reply(c.body)) << c.name;
}

// One table for the filters and the Print Panel: the panel accepts exactly the replies the
// filters print with, and tells rejected credentials from every other unusable reply.
TEST(LoginReply, VerdictsSharedByFiltersAndPanel) {
  struct Case {
    const char* name;
    std::string body;
    LoginReplyVerdict verdict;
  } cases[] = {
      {"policy", wrapped("{\"Policies\":{\"JE.MonoPrint\":\"ON\"}}"), LoginReplyVerdict::Accepted},
      {"empty policy", wrapped("{\"Policies\":{}}"), LoginReplyVerdict::Accepted},
      {"rejected credentials", wrapped("INVALID_USER_NAME_OR_PASSWORD"), LoginReplyVerdict::CredentialsRejected},
      {"rejection beside a brace", "{\"error\":\"INVALID_USER_NAME_OR_PASSWORD\"}", LoginReplyVerdict::CredentialsRejected},
      {"HTML 500 page with a brace", "<html><body>500 {oops}</body></html>", LoginReplyVerdict::Unusable},
      {"invalid", "invalid", LoginReplyVerdict::Unusable},
      {"wrapped invalid", wrapped("invalid"), LoginReplyVerdict::Unusable},
      {"JSON without Policies", wrapped("{\"VersionNumber\":\"5\"}"), LoginReplyVerdict::Unusable},
  };
  // For each body both readers run. parse_login_reply must have a value exactly when
  // judge_login_reply says Accepted. The rejection text is recognised even without the wrapper,
  // while an HTML page holding a brace stays Unusable.
  for (const auto& c : cases) {
    LedgerlinePolicy policy;
    // The verdict is all that is checked here. The policy it fills is not looked at.
    EXPECT_EQ(judge_login_reply(c.body, &policy), c.verdict) << c.name;
    EXPECT_EQ(parse_login_reply(c.body).has_value(), c.verdict == LoginReplyVerdict::Accepted) << c.name;
  }
}

TEST(LoginRequest, FieldsAreFormEncoded) {
  // Both fields are percent-encoded, so &, =, + and % become %26, %3D, %2B and %25 and a password
  // cannot add a field. Empty values still give both keys.
  EXPECT_EQ(ledgerline_login_body("ll user", "a&b=c+%"), "userID=ll%20user&userPWD=a%26b%3Dc%2B%25");
  EXPECT_EQ(ledgerline_login_body("", ""), "userID=&userPWD=");
}

TEST(LoginReply, WrapperWithAndWithoutDeclaration) {
  // The JSON starts after the start tag of the string element, not after the first ">" of the
  // body, which in a reply with an XML declaration closes the declaration.
  for (const std::string& body : {std::string("<string>{\"Policies\":{\"JE.MonoPrint\":\"ON\"}}</string>"),
                                  wrapped("{\"Policies\":{\"JE.MonoPrint\":\"ON\"}}"),
                                  std::string("<?xml version=\"1.0\"?>\n<string\n  xmlns=\"x\">{\"Policies\":{\"JE.MonoPrint\":\"ON\"}}</string>\n")}) {
    // The third body has a line break after the declaration and another inside the start tag
    // before its attribute. Each body must still give mono_print on.
    auto policy = parse_login_reply(body);
    ASSERT_TRUE(policy) << body;
    EXPECT_TRUE(policy->mono_print) << body;
  }
}

TEST(LoginReply, EmptyPoliciesTurnEverythingOff) {
  // An empty Policies object is still usable: every flag is off, both credit numbers are 0 and the
  // token is empty.
  auto policy = parse_login_reply(wrapped("{\"Policies\":{}}"));
  ASSERT_TRUE(policy);
  EXPECT_FALSE(policy->full_color_print || policy->mono_print || policy->scan || policy->eco_print_restriction ||
               policy->duplex_restriction || policy->credit_accounting || policy->quota_accounting);
  EXPECT_EQ(policy->credit_minimum, 0);
  EXPECT_EQ(policy->credit_remaining, 0);
  EXPECT_EQ(policy->password_token, "");
}

TEST(LoginReply, FieldsAndTheirRules) {
  // The user token of 300 bytes comes back cut to 255. This token of 600 bytes must come back
  // whole.
  const std::string token(600, 'k');  // longer than any text field: never cut
  auto policy = parse_login_reply(wrapped(
      "{\"VersionNumber\":\"7.1\",\"Policies\":{"
      "\"DriverAccess.Username\":\"driver-kim\",\"DriverAccess.PasswordToken\":\"" + token + "\","
      "\"JE.FullColorPrint\":\"PV.On\",\"JE.MonoPrint\":\"on\",\"JE.Scan\":\"ON\","
      "\"DR.DorEzuvaRestriction\":\"ON\",\"DR.DuplexRestriction\":true,"
      "\"Credit_accounting\":\"ON\",\"Credit_minimum\":\"  -12abc\",\"Credit_remaining\":\"x\","
      "\"Quota_accounting\":\"ON\",\"Disable_Operation_TotalPages\":\"printandcolor\",\"Disable_Operation_Color\":\"color\","
      "\"UserToken\":\"" + std::string(300, 'u') + "\"}}"));
  ASSERT_TRUE(policy);
  EXPECT_EQ(policy->version, "7.1");
  EXPECT_EQ(policy->driver_user, "driver-kim");
  EXPECT_EQ(policy->password_token, token);
  EXPECT_TRUE(policy->full_color_print);        // "PV.On"
  EXPECT_FALSE(policy->mono_print);             // "on" in lower case is off
  EXPECT_TRUE(policy->scan);
  EXPECT_TRUE(policy->eco_print_restriction);
  EXPECT_FALSE(policy->duplex_restriction);     // not a string
  EXPECT_TRUE(policy->credit_accounting);
  EXPECT_EQ(policy->credit_minimum, -12);       // number after blanks and sign
  EXPECT_EQ(policy->credit_remaining, 0);       // no number at the start
  EXPECT_TRUE(policy->quota_accounting);
  // With Quota_accounting ON, "printandcolor" gives total_pages_block 1 and "color" gives
  // color_block 2.
  EXPECT_EQ(policy->total_pages_block, 1);
  EXPECT_EQ(policy->color_block, 2);
  EXPECT_EQ(policy->user_token, std::string(255, 'u'));
}

// The texts that go into the printer's login commands: only printable ASCII is usable. A NUL in
// the reply must never cut a token short ("AB\u0000CD" sent as "AB"): such a policy is unusable
// and the filters refuse the job.
TEST(LoginReply, OnlyPrintableAsciiLoginTextsAreUsable) {
  struct Case {
    const char* name;
    std::string token;  // as written inside the JSON string
    std::string user;
    bool usable;
  } cases[] = {
      {"plain", "AB-cd_9~", "driver-kim", true},
      {"escaped NUL in the token", "AB\\u0000CD", "driver-kim", false},
      {"raw NUL byte in the token", std::string("AB\0CD", 5), "driver-kim", false},
      {"escaped NUL in the user name", "tok", "kim\\u0000root", false},
      {"control character", "AB\\u0001CD", "driver-kim", false},
      {"line feed", "AB\\nCD", "driver-kim", false},
      {"delete", "AB\\u007fCD", "driver-kim", false},
      {"non-ASCII", "caf\\u00e9", "driver-kim", false},
      {"double quote", "A\\\"B", "driver-kim", false},
      {"escaped backslash before u0000 is text", "A\\\\u0000", "driver-kim", true},
      {"too long for the login line", std::string(300, 't'), "driver-kim", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto policy = parse_login_reply(wrapped("{\"Policies\":{\"DriverAccess.Username\":\"" + c.user +
                                            "\",\"DriverAccess.PasswordToken\":\"" + c.token + "\"}}"));
    ASSERT_TRUE(policy);
    EXPECT_EQ(ledgerline_policy_fits(*policy), c.usable) << policy->password_token;
    // Whether usable or not, the kept token must not end at the NUL, which would leave exactly
    // "AB".
    EXPECT_NE(policy->password_token, "AB") << "the token was cut at the NUL";
  }
}

TEST(LoginReply, CreditAndQuotaNumbersOnlyUnderTheirAccounting) {
  struct Case {
    const char* name;
    const char* policies;
    int minimum, remaining, pages_block, colour_block;
  } cases[] = {
      {"credit minimum missing", "{\"Credit_accounting\":\"ON\",\"Credit_remaining\":\"40\"}", -1, 40, 0, 0},
      {"credit numbers not strings", "{\"Credit_accounting\":\"ON\",\"Credit_minimum\":5,\"Credit_remaining\":null}", -1, -1, 0, 0},
      {"credit accounting off", "{\"Credit_accounting\":\"OFF\",\"Credit_minimum\":\"5\",\"Credit_remaining\":\"1\"}", 0, 0, 0, 0},
      {"quota off", "{\"Quota_accounting\":\"OFF\",\"Disable_Operation_TotalPages\":\"print\"}", 0, 0, 0, 0},
      {"quota print", "{\"Quota_accounting\":\"PV.On\",\"Disable_Operation_TotalPages\":\"print\"}", 0, 0, 1, 0},
      {"quota other text", "{\"Quota_accounting\":\"ON\",\"Disable_Operation_TotalPages\":\"Print\",\"Disable_Operation_Color\":\"none\"}", 0, 0, 0, 0},
      {"huge number", "{\"Credit_accounting\":\"ON\",\"Credit_minimum\":\"99999999999999\",\"Credit_remaining\":\"-99999999999999\"}",
       2147483647, -2147483647, 0, 0},
  };
  // Credit numbers are read only under Credit_accounting ON. Block numbers are read only under
  // Quota_accounting ON or "PV.On", with "Print" in another case giving 0. Otherwise all stay 0.
  // Under credit accounting, a missing or non-string number gives -1. Out-of-range numbers clamp
  // to 2147483647 and -2147483647.
  for (const auto& c : cases) {
    auto policy = parse_login_reply(wrapped(std::string("{\"Policies\":") + c.policies + "}"));
    ASSERT_TRUE(policy) << c.name;
    EXPECT_EQ(policy->credit_minimum, c.minimum) << c.name;
    EXPECT_EQ(policy->credit_remaining, c.remaining) << c.name;
    EXPECT_EQ(policy->total_pages_block, c.pages_block) << c.name;
    EXPECT_EQ(policy->color_block, c.colour_block) << c.name;
  }
}

}  // namespace
}  // namespace norvik
