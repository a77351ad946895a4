// Values from outside written into device commands can never end their field.
#include <gtest/gtest.h>

#include "safe_text.h"

using namespace norvik;

// Each input goes through all three cleaners. Line breaks, tabs and DEL are dropped everywhere, a
// double quote only in the PJL form, parentheses and backslashes are escaped only for PostScript,
// and UTF-8 letters pass unchanged.
TEST(SafeText, CleansEachKindOfField) {
  struct Case {
    const char* input;
    const char* pjl;
    const char* line;
    const char* ps;
  } cases[] = {
      {"Report Q3", "Report Q3", "Report Q3", "Report Q3"},
      {"a\"\n@PJL SET X=1", "a@PJL SET X=1", "a\"@PJL SET X=1", "a\"@PJL SET X=1"},
      {"x\r\n%%EOF", "x%%EOF", "x%%EOF", "x%%EOF"},
      {"(a) \\b", "(a) \\b", "(a) \\b", "\\(a\\) \\\\b"},
      {"tab\there\x7f", "tabhere", "tabhere", "tabhere"},
      {"Käyttäjä 日本", "Käyttäjä 日本", "Käyttäjä 日本", "Käyttäjä 日本"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pjl_quoted_value(c.input), c.pjl) << c.input;
    EXPECT_EQ(single_line_text(c.input), c.line) << c.input;
    EXPECT_EQ(postscript_string_text(c.input), c.ps) << c.input;
  }
}

TEST(SafeText, DebugCopiesMaskSecretValues) {
  // Only the values of KLOGINPWD, KUSERBOXPASSWORD, HOLDKEY and KLOGINID become "****"; JOBNAME
  // and USERNAME stay, and each line keeps its own ending.
  EXPECT_EQ(mask_pjl_secrets("@PJL SET JOBNAME=\"Q3\"\n@PJL SET KLOGINPWD=\"s3cret\"\r\n@PJL SET KUSERBOXPASSWORD=\"12\"\n"
                             "@PJL SET HOLDKEY=\"9473\"\n@PJL SET KLOGINID=\"kim\"\n@PJL SET USERNAME=\"kim\"\n"),
            "@PJL SET JOBNAME=\"Q3\"\n@PJL SET KLOGINPWD=\"****\"\r\n@PJL SET KUSERBOXPASSWORD=\"****\"\n"
            "@PJL SET HOLDKEY=\"****\"\n@PJL SET KLOGINID=\"****\"\n@PJL SET USERNAME=\"kim\"\n");
  // Unquoted values are masked without adding quotes.
  EXPECT_EQ(mask_pjl_secrets("@PJL SET HOLDKEY=1234\n"), "@PJL SET HOLDKEY=****\n");
  EXPECT_EQ(mask_pjl_secrets("@PJL SET KJOBMANAGERCODE=4711\r\n"), "@PJL SET KJOBMANAGERCODE=****\r\n");

  struct Case {
    const char* options;
    const char* masked;
  } cases[] = {
      {"PageSize=A4 Duplex=None", "PageSize=A4 Duplex=None"},
      {"KmUserLoginPasswordValue=0a1b2c PageSize=A4", "KmUserLoginPasswordValue=**** PageSize=A4"},
      {"AccessCodeValue='12 34' JobName=My\\ Report", "AccessCodeValue=**** JobName=My\\ Report"},
      {"UserLoginPass=\"a b\\\" c\" x=1", "UserLoginPass=**** x=1"},
      {"KmUserLoginIDValue=ff noequals", "KmUserLoginIDValue=**** noequals"},
      {"KmManagment=MG4711 ManagementCodeValue=4711", "KmManagment=**** ManagementCodeValue=****"},
  };
  // A masked value is replaced up to the end of its option, including a quoted value with spaces
  // and escaped quotes, and a following word without '=' stays.
  for (const auto& c : cases) EXPECT_EQ(mask_option_secrets(c.options), c.masked) << c.options;

  // The é starts at byte 2 and takes two bytes, so a 3-byte limit keeps "ab" and never half a
  // character.
  EXPECT_EQ(utf8_prefix("ab\xc3\xa9z", 3), "ab");
  EXPECT_EQ(utf8_prefix("ab\xc3\xa9z", 4), "ab\xc3\xa9");
  EXPECT_EQ(utf8_prefix("\xe6\x97\xa5", 2), "");
}
