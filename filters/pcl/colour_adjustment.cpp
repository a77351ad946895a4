#include "colour_adjustment.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "raw_option.h"
#include "safe_text.h"

namespace norvik::pcl {

namespace {

struct Adjustment {
  const char* option;
  const char* command;
  float limit = 10.0f;  // the panel's range: -10 to 10, the master hue -180 to 180 degrees
};

constexpr Adjustment kHueMaster = {"CaHueMaster", "@PJL SET KHUE=%f\n", 180.0f};
constexpr Adjustment kHsl[] = {
    {"CaHr", "@PJL SET KHUER=%f\n"},       {"CaHy", "@PJL SET KHUEY=%f\n"},
    {"CaHg", "@PJL SET KHUEG=%f\n"},       {"CaHc", "@PJL SET KHUEC=%f\n"},
    {"CaHb", "@PJL SET KHUEB=%f\n"},       {"CaHm", "@PJL SET KHUEM=%f\n"},
    {"Cast", "@PJL SET KSATURATION=%f\n"}, {"Cabt", "@PJL SET KLIGHTNESS=%f\n"},
    {"Cact", "@PJL SET KCONTRAST=%f\n"},
};
constexpr Adjustment kBalance[] = {
    {"CaCR", "@PJL SET KRGBLEVELR=%f\n"},
    {"CaMG", "@PJL SET KRGBLEVELG=%f\n"},
    {"CaYB", "@PJL SET KRGBLEVELB=%f\n"},
};

// The option's value held within the panel's range; a value that is no finite number counts
// as 0.
float adjustment_value(std::string_view raw, const Adjustment& a) {
  const double value = adjustment_number(find_raw_option(raw, a.option, 256).c_str());
  return static_cast<float>(std::max<double>(-a.limit, std::min<double>(a.limit, value)));
}

// Appends the command when the option's value is far enough from zero; true when it did.
bool append_adjustment(std::string& out, std::string_view raw, const Adjustment& a) {
  const float value = adjustment_value(raw, a);
  if (!(std::fabs(static_cast<double>(value)) > 0.005)) return false;
  char line[400];
  snprintf(line, sizeof line, a.command, static_cast<double>(value));
  out += line;
  return true;
}

}  // namespace

std::string colour_adjustment_pjl(std::string_view raw, std::string* note) {
  const std::string space = find_raw_option(raw, "CaColorSpace", 256);
  std::string out;
  if (space == "0") {
    if (note) *note = "HSL detected";
    if (append_adjustment(out, raw, kHueMaster)) return out;
    for (const auto& a : kHsl) append_adjustment(out, raw, a);
  } else if (space == "1") {
    if (note) *note = "CB detected";
    for (const auto& a : kBalance) append_adjustment(out, raw, a);
  } else if (note) {
    *note = "No color adjustment";
  }
  return out;
}

}  // namespace norvik::pcl
