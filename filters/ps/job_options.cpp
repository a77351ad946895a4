/*
 * Builds the PsJob record from the job's options and the document. ps_prescan reads the document
 * once and collects, from "%%BeginSetup" onward, the document's feature choices, its page counts
 * and the label of the first page. effective_options adds those features where the job options
 * lack them, and ps_collect_options turns the options into the record. ps_apply_user_config then
 * lays the user's configuration and custom watermark text over it. Adjustment values are clamped
 * to ±10 (±180 for the hue master), a value that is no finite number becomes 0, and texts are cut
 * to kJobTextMax bytes.
 */
#include "job_options.h"

#include "safe_text.h"

#include "job_marker.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace norvik::ps {

namespace {

// Trims to `max` bytes, so a long title keeps only its first kJobTextMax bytes.
std::string cut(std::string text, size_t max = kJobTextMax) {
  if (text.size() > max) text.resize(max);
  return text;
}

// atoi turns a non-numeric value into 0; `fallback` is used only when the option is absent.
int int_option(const OptionList& options, const char* name, int fallback = 0) {
  const char* value = options.get(name);
  return value ? atoi(value) : fallback;
}

// The panel's adjustment ranges: hue master in degrees, the other colour values and the
// monochrome values as their line edits show them. A value outside is held at the range's end
// and one that is no finite number counts as 0, so no value can blank the page.
constexpr float kHueMasterLimit = 180.0f;
constexpr float kAdjustmentLimit = 10.0f;

// With limit 10, 12.5 gives 10, -40 gives -10 and NaN gives 0.
float clamped(double value, float limit) {
  if (!std::isfinite(value)) return 0.0f;
  if (value > limit) return limit;
  if (value < -limit) return -limit;
  return static_cast<float>(value);
}

float adjustment_option(const OptionList& options, const char* name, float limit = kAdjustmentLimit) {
  const char* value = options.get(name);
  return clamped(adjustment_number(value), limit);
}

// Only the exact spellings "True" and "true" count; "TRUE", "1" and null are false.
bool is_true(const char* value) {
  return value && (strcmp(value, "True") == 0 || strcmp(value, "true") == 0);
}

// The token of `text` from `pos` up to a blank or the line end, at most 255 bytes.
std::string token_at(std::string_view text, size_t& pos) {
  // `pos` moves past the whole run, but the returned token is cut at 255 bytes.
  size_t start = pos;
  while (pos < text.size() && text[pos] != ' ' && text[pos] != '\t' && text[pos] != '\n' && text[pos] != '\r')
    pos++;
  return std::string(text.substr(start, std::min<size_t>(pos - start, 255)));
}

// "%%BeginFeature: *Duplex DuplexTumble\n" gives Duplex=DuplexTumble.
void add_document_feature(std::string_view line, PrescanResult& result) {
  // A line without '*' names no feature, and a keyword with no value after it, such as "*Duplex"
  // alone, is dropped at the check below.
  size_t star = line.find('*');
  if (star == std::string_view::npos) return;
  size_t pos = star + 1;
  std::string keyword = token_at(line, pos);
  while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) pos++;
  std::string value = token_at(line, pos);
  if (keyword.empty() || value.empty()) return;
  result.features.emplace_back(std::move(keyword), std::move(value));
}

// Up to 5 decimal digits from the tenth character: "%%Pages: 12" gives 12, "(atend)" gives 0.
int pages_value(std::string_view line) {
  // Index 9 follows "%%Pages: ", so "%%Pages: 123456" gives 12345, and "%%Pages:12" (no blank)
  // gives 2.
  int value = 0;
  for (size_t i = 9; i < line.size() && i < 14 && isdigit(static_cast<unsigned char>(line[i])); i++)
    value = value * 10 + (line[i] - '0');
  return value;
}

}  // namespace

// A backslash is dropped and the next two characters are copied without looking at them: "a\(b"
// gives "a(b". A lone backslash at the end stays.
std::string ps_unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); i++) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      out += text[++i];
      if (i + 1 < text.size()) out += text[++i];
    } else {
      out += text[i];
    }
  }
  return out;
}

void Prescanner::feed(std::string_view line, bool whole, uint64_t offset) {
  // Lines before "%%BeginSetup" only watch for it, and everything after an own "%%EOF" is ignored.
  if (!whole || where_ == Where::Done || line.compare(0, 2, "%%") != 0) return;
  const std::string_view text = line_text(line);
  if (where_ == Where::BeforeSetup) {
    if (text == "%%BeginSetup") where_ = Where::Scanning;
    return;
  }
  // Comments inside embedded documents or data sections are not the document's own and count for
  // nothing.
  const bool own = nesting_.feed(line, offset);
  if (!own) return;
  // Every own "%%Page:" line is counted, whatever its numbers.
  if (line.compare(0, 7, "%%Page:") == 0) result_.page_comments++;
  if (text == "%%EOF") {
    where_ = Where::Done;
  } else if (line.compare(0, 15, "%%BeginFeature:") == 0) {
    add_document_feature(line, result_);
  } else if (line.compare(0, 8, "%%Pages:") == 0) {
    // A later "%%Pages:" overwrites an earlier one, so a trailer's count replaces a header's
    // "(atend)" value of 0.
    result_.page_count = pages_value(line);
  } else if (line.compare(0, 7, "%%Page:") == 0) {
    int label, ordinal;
    std::string rest(text.substr(7));
    // "%%Page: 3 1" sets the first page label to 3; a page whose ordinal is not 1 leaves the label
    // alone.
    if (sscanf(rest.c_str(), "%d %d", &label, &ordinal) == 2 && ordinal == 1) result_.first_page_label = label;
  }
}

PrescanResult ps_prescan(LineReader& document) {
  Prescanner scanner;
  std::string line;
  while (document.next(line)) scanner.feed(line, document.whole());
  return scanner.result();
}

// The job's own options win; a document feature fills in only a keyword the job options lack.
OptionList effective_options(const OptionList& job_options, const PrescanResult& prescan) {
  OptionList options(job_options);
  for (const auto& [keyword, value] : prescan.features)
    if (!options.has(keyword.c_str())) options.add(keyword, value);
  return options;
}

PsJob ps_collect_options(const OptionList& options, const JobArgs& args) {
  PsJob job;

  // number-up wins; otherwise rows times columns, where missing columns count as 1 (2 rows and 3
  // columns give 6); with neither, 1.
  if (const char* n = options.get("number-up")) {
    job.number_up = atoi(n);
  } else if (const char* rows = options.get("com.apple.print.PrintSettings.PMLayoutRows..n.")) {
    const char* columns = options.get("com.apple.print.PrintSettings.PMLayoutColumns..n.");
    job.number_up = atoi(rows) * (columns ? atoi(columns) : 1);
  } else {
    job.number_up = 1;
  }

  // The title and user are unescaped first and cut afterwards.
  job.job.title = cut(ps_unescape(args.title));
  job.job.user = cut(ps_unescape(args.user));
  job.job.accounting_flag = 0;
  job.job.rotate_value = int_option(options, "Rotate");
  job.job.access_code_flag = options.has("AccessCodeValue") ? 1 : 0;
  job.page_border = options.has("page-border");

  // A Duplex value other than the three names leaves the record's defaults unchanged.
  if (const char* duplex = options.get("Duplex")) {
    if (strcmp(duplex, "DuplexNoTumble") == 0) {
      job.duplex_mode = 2;
      job.duplex_on = true;
    } else if (strcmp(duplex, "DuplexTumble") == 0) {
      job.duplex_mode = 1;
      job.duplex_on = true;
    } else if (strcmp(duplex, "None") == 0) {
      job.duplex_mode = 0;
      job.duplex_on = false;
    }
  }

  job.watermark_on = is_true(options.get("Wren"));
  if (job.watermark_on) apply_watermark_marker(job, args);

  job.adjustment_on = is_true(options.get("Cadj")) || is_true(options.get("Madj"));
  // The option is one higher than the stored value, so an absent option gives 0.
  job.orientation =
      int_option(options, "com.apple.print.subTicket.page_format_ticket..d.com.apple.print.PageFormat.PMOrientation..n.", 1) - 1;
  job.cover_radio_state = int_option(options, "KmCovermodeRadioButtonState");
  job.cover_mode = int_option(options, "KmCoverModeValue");
  job.interleave = int_option(options, "KmIntLvValue");
  const char* pins = options.get("Pins");
  job.insert_switch = cut(pins ? pins : "Off");
  const char* slot = options.get("InputSlot");
  job.input_slot = cut(slot ? slot : "");

  // Only the exact value "On" enables inserts; anything else sets mode -1 and clears the pages.
  if (job.insert_switch == "On") {
    // Switched on without a mode: blank sheets (mode 0), as for a record that starts zeroed.
    job.insert_mode = int_option(options, "KmPageinsertValue", 0);
    if (const char* pages = options.get("KmPageinsertNums")) job.insert_pages = cut(pages);
  } else {
    job.insert_mode = -1;
    job.insert_pages.clear();
  }

  // Several pages per sheet switch off inserts, covers and interleaving. A number-up of 0 from a
  // non-numeric value does not.
  if (job.number_up > 1) {
    job.insert_mode = -1;
    job.cover_mode = 0;
    job.interleave = 0;
  }

  const char* model = options.get("ColorModel");
  // Only "CMYK" makes a colour job; any other or missing ColorModel is monochrome.
  if (model && strcmp(model, "CMYK") == 0) {
    job.colour = true;
    job.colour_brightness = adjustment_option(options, "Cabt");
    job.colour_contrast = adjustment_option(options, "Cact");
  } else {
    job.colour = false;
    // -10 to 10 as the panel shows them; the gamma block works in tenths (-100 to 100).
    job.mono_brightness = static_cast<int>(adjustment_option(options, "Malt") * 10);
    job.mono_contrast = static_cast<int>(adjustment_option(options, "Mact") * 10);
  }

  if (job.colour) {
    // The hue master is truncated to whole degrees: 45.9 gives 45 and -12.7 gives -12.
    job.hue_master = static_cast<float>(static_cast<int>(adjustment_option(options, "CaHueMaster", kHueMasterLimit)));
    job.hue_red = adjustment_option(options, "CaHr");
    job.hue_yellow = adjustment_option(options, "CaHy");
    job.hue_green = adjustment_option(options, "CaHg");
    job.hue_cyan = adjustment_option(options, "CaHc");
    job.hue_blue = adjustment_option(options, "CaHb");
    job.hue_magenta = adjustment_option(options, "CaHm");
    job.saturation = adjustment_option(options, "Cast");
    job.level_red = adjustment_option(options, "CaCR");
    job.level_green = adjustment_option(options, "CaMG");
    job.level_blue = adjustment_option(options, "CaYB");
  }

  // All three flags start false in every record built here.
  job.eco_forced = job.duplex_conflict = job.eco_conflict = false;
  return job;
}

std::string read_raw_watermark_text(std::string_view options_text, std::string_view key, size_t capacity) {
  size_t at = options_text.find(key);
  if (at == std::string_view::npos || capacity == 0) return "";
  size_t after_key = at + key.size();
  size_t start;
  // The custom form must follow the key directly, so a later option's "=Custom." is never taken.
  if (options_text.substr(after_key, 8) == "=Custom.") {
    start = after_key + 8;
  } else {
    size_t eq = options_text.find('=', after_key);
    if (eq == std::string_view::npos) return "";
    start = eq + 1;
  }

  std::string out;
  for (size_t i = start; i < options_text.size() && out.size() < capacity - 1; i++) {
    char c = options_text[i];
    if (c == ' ') break;
    if (c == '\\') {
      if (++i >= options_text.size()) break;
      c = options_text[i];
    }
    out += c;
  }
  return out;
}

void ps_apply_user_config(PsJob& job, const JobArgs& args, const UserConfig& config) {
  static const char* const kBuiltInTexts[] = {"Confidential", "Original", "Copy", "DoNotPhotoCopy",
                                              "Draft", "Final", "Proof"};
  std::string raw = read_raw_watermark_text(args.options, "Wtxt", 64);
  bool built_in = false;
  // Only an exact match with one of the seven names counts as built-in.
  for (const char* text : kBuiltInTexts) built_in = built_in || raw == text;
  // The account is looked up (which costs the name services' milliseconds) only when there is
  // something to apply: a configuration file, or a custom text that changes the watermark.
  if (config.empty() && (built_in || job.watermark_text == raw)) return;
  // A user who is not a local account gets neither the custom text nor any configuration value.
  if (!is_local_account(args.user)) return;
  // A built-in name leaves the watermark text the job already has.
  if (!built_in) job.watermark_text = raw;

  // The configuration's watermark text takes the place of the text from the options.
  if (auto v = config.get("CustomWatermarkSet")) job.watermark_text = cut(*v);
  if (auto v = config.get("CustomJobName")) job.job.title = cut(ps_unescape(*v));
  // Any one of these four keys sets the access-code flag.
  if (config.has("AccessCode") || config.has("CustomBox") || config.has("PrivatePrint") || config.has("JobStorage"))
    job.job.access_code_flag = 1;
  if (config.has("CustomAccountID")) job.job.accounting_flag = 1;

  if (auto v = config.get("KmCovermodeRadioButtonState")) job.cover_radio_state = atoi(v->c_str());
  if (auto v = config.get("KmCoverModeValue")) job.cover_mode = atoi(v->c_str());
  if (auto v = config.get("KmIntLvValue")) job.interleave = atoi(v->c_str());
  if (auto v = config.get("KmPageinsertValue")) job.insert_mode = atoi(v->c_str());
  if (auto v = config.get("Pins")) job.insert_switch = cut(*v);
  if (auto v = config.get("KmPageinsertNums")) job.insert_pages = cut(*v);

  // Pairs each stored key with the PsJob field it sets, so one loop can read and clamp all
  // thirteen values.
  struct FloatKey {
    const char* key;
    float PsJob::*field;
  };
  static const FloatKey kFloatKeys[] = {
      {"fCaHueMaster", &PsJob::hue_master}, {"fCaHr", &PsJob::hue_red},   {"fCaHy", &PsJob::hue_yellow},
      {"fCaHg", &PsJob::hue_green},         {"fCaHc", &PsJob::hue_cyan},  {"fCaHb", &PsJob::hue_blue},
      {"fCaHm", &PsJob::hue_magenta},       {"fCast", &PsJob::saturation}, {"fCaCR", &PsJob::level_red},
      {"fCaMG", &PsJob::level_green},       {"fCaYB", &PsJob::level_blue}, {"fCabt", &PsJob::colour_brightness},
      {"fCact", &PsJob::colour_contrast},
  };
  // The stored forms are in the units of the plain keys, with the same ranges.
  for (const auto& entry : kFloatKeys)
    if (auto v = config.get(entry.key))
      job.*entry.field = clamped(adjustment_number(v->c_str()), entry.field == &PsJob::hue_master ? kHueMasterLimit : kAdjustmentLimit);
}

// Any value with a character outside 0-9, such as "12a", gives no box.
std::optional<std::string> user_box(const UserConfig& config) {
  auto box = config.get("CustomBox");
  if (!box || box->find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  return box;
}

void apply_watermark_marker(PsJob& job, const JobArgs& args) {
  // A job marker that take_job_marker accepts switches the watermark off for this job.
  if (take_job_marker(args)) job.watermark_on = false;
}

}  // namespace norvik::ps
