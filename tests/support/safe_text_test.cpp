// Values from outside written into device commands can never end their field.
#include <gtest/gtest.h>

#include "safe_text.h"

using namespace norvik;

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
