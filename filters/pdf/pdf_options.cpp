#include "pdf_options.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include "cups_message.h"
#include "option_list.h"
#include "pdf_tables.h"
#include "safe_text.h"
#include "stored_value.h"

namespace norvik::pdf {

namespace {

std::string job_text(std::string_view text) { return utf8_prefix(text, kJobTextMax); }

// The leading decimal digits of `text` as a number, held at INT_MAX; none give 0.
int leading_number(std::string_view text) {
  long long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    value = value * 10 + (c - '0');
    if (value > INT_MAX) return INT_MAX;
  }
  return static_cast<int>(value);
}

// A decimal integer as atoi reads it (blanks, a sign, digits), held within the int range.
int decimal_integer(const std::string& text) {
  long long value = strtoll(text.c_str(), nullptr, 10);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

bool starts_with(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// A keyword whose choices are a list of (choice, code) pairs sets one int field.
struct ChoiceCode {
  const char* choice;
  int code;
};

template <size_t N>
void apply_choice(int& field, const ChoiceCode (&choices)[N], std::string_view value) {
  for (const auto& c : choices)
    if (value == c.choice) {
      field = c.code;
      return;
    }
}

template <size_t N>
void apply_table(int& field, const CodeName (&table)[N], std::string_view value) {
  for (const auto& row : table)
    if (row.choice && value == row.choice) {
      field = row.code;
      return;
    }
}

const ChoiceCode kCollate[] = {{"False", 1}, {"True", 0}};
const ChoiceCode kColour[] = {{"CMYK", 0}, {"Gray", 1}};
const ChoiceCode kStaple[] = {{"None", 0}, {"Front", 1}, {"Center", 2}, {"Rear", 3}};
const ChoiceCode kPunch[] = {{"None", 0}, {"2HolePDF", 1}, {"2HolePDFEUR", 1}, {"3HolePDF", 2}};
const ChoiceCode kBooklet[] = {{"None", 0}, {"Left", 1}, {"Right", 2}};
const ChoiceCode kFold[] = {{"None", 0}, {"Bifold", 1}, {"Trifold", 2}};
const ChoiceCode kFoldSide[] = {{"None", 0}, {"FPInside", 1}, {"FPOutside", 2}};
const ChoiceCode kFoldDirection[] = {{"Off", 0}, {"RIGHTL", 1}, {"LEFTR", 2}};
const ChoiceCode kFoldSheets[] = {{"None", 0}, {"FLD1", 1}, {"FLD2", 2}, {"FLD3", 3}, {"FLD4", 4}, {"FLD5", 5}};
const ChoiceCode kSeparation[] = {{"None", 0}, {"Jog", 1}};
const ChoiceCode kHold[] = {{"PrnDef", 0},    {"On", 1},        {"None", 2},
                            {"QuickCopy", 3}, {"ProofHold", 4}, {"JobStorage", 5}};
const ChoiceCode kJobDate[] = {{"false", 0}, {"False", 0}, {"true", 1}, {"True", 1}};
const ChoiceCode kDuplex[] = {{"None", 0}, {"DuplexTumble", 1}, {"DuplexNoTumble", 2}};

// The keyword table, in the order in which keywords are compared. Each entry
// applies one value to its field.
struct KeywordRule {
  const char* keyword;
  void (*apply)(PdfJob& job, std::string_view value);
};

const KeywordRule kKeywords[] = {
    {"Resolution", [](PdfJob& j, std::string_view v) { j.resolution_300 = v == "300dpi" ? 1 : 0; }},
    {"Coll", [](PdfJob& j, std::string_view v) { apply_choice(j.uncollated, kCollate, v); }},
    {"ColorModel", [](PdfJob& j, std::string_view v) { apply_choice(j.monochrome, kColour, v); }},
    {"PageSize", [](PdfJob& j, std::string_view v) { apply_table(j.page_size, kPageSizes, v); }},
    {"InputSlot", [](PdfJob& j, std::string_view v) { apply_table(j.input_tray, kInputTrays, v); }},
    {"MediaType", [](PdfJob& j, std::string_view v) { apply_table(j.media_type, kMediaTypes, v); }},
    {"Stpl", [](PdfJob& j, std::string_view v) { apply_choice(j.staple, kStaple, v); }},
    {"Pnch", [](PdfJob& j, std::string_view v) { apply_choice(j.punch, kPunch, v); }},
    {"KCBooklet", [](PdfJob& j, std::string_view v) { apply_choice(j.booklet, kBooklet, v); }},
    {"FldA", [](PdfJob& j, std::string_view v) { apply_choice(j.fold, kFold, v); }},
    {"FldB", [](PdfJob& j, std::string_view v) { apply_choice(j.fold_print_side, kFoldSide, v); }},
    {"FldC", [](PdfJob& j, std::string_view v) { apply_choice(j.fold_direction, kFoldDirection, v); }},
    {"FldD", [](PdfJob& j, std::string_view v) { apply_choice(j.trifold_sheets, kFoldSheets, v); }},
    {"BFpS", [](PdfJob& j, std::string_view v) { apply_choice(j.bifold_sheets, kFoldSheets, v); }},
    {"Sep", [](PdfJob& j, std::string_view v) { apply_choice(j.separation, kSeparation, v); }},
    {"KCCollate1", [](PdfJob& j, std::string_view v) { apply_choice(j.hold_mode, kHold, v); }},
    {"JobName",
     [](PdfJob& j, std::string_view v) {
       if (v == "off") {
         j.custom_name_set = 0;  // the stored name stays
         return;
       }
       if (starts_with(v, "Custom.")) v.remove_prefix(7);
       j.custom_job_name = job_text(v);
       j.custom_name_set = 1;
     }},
    {"JobDate", [](PdfJob& j, std::string_view v) { apply_choice(j.job_date, kJobDate, v); }},
    {"Duplex", [](PdfJob& j, std::string_view v) { apply_choice(j.duplex, kDuplex, v); }},
    {"KmManagment",
     [](PdfJob& j, std::string_view v) {
       if (starts_with(v, "MG"))
         v.remove_prefix(2);
       else if (starts_with(v, "Custom."))
         v.remove_prefix(7);
       j.account_id = job_text(v);
     }},
    {"number-up", [](PdfJob& j, std::string_view v) { j.number_up = v == "2"   ? 2
                                                                    : v == "4" ? 4
                                                                               : 1; }},
};

// The value of a configuration key, cut to the record's text size.
std::optional<std::string> config_text(const UserConfig& config, const char* key) {
  auto value = config.get(key);
  if (value) *value = job_text(*value);
  return value;
}

// A stored login value decrypted; absent or not decryptable gives an empty text.
std::string decrypted(const UserConfig& config, const char* key) {
  auto stored = config.get(key);
  if (!stored) return "";
  return job_text(decrypt_login_value(*stored).value_or(""));
}

}  // namespace

PdfJob pdf_job_new(const JobArgs& args, const std::string& model_name) {
  PdfJob job;
  job.title = job_text(args.title);
  job.model_name = job_text(model_name);
  job.user = job_text(args.user);
  job.copies = leading_number(args.copies);
  return job;
}

void pdf_apply_option(PdfJob& job, std::string_view keyword, std::string_view value) {
  for (const auto& rule : kKeywords)
    if (keyword == rule.keyword) {
      rule.apply(job, value);
      return;
    }
}

void pdf_apply_ppd_defaults(PdfJob& job, const std::vector<std::pair<std::string, std::string>>& defaults) {
  for (const auto& [keyword, choice] : defaults) pdf_apply_option(job, keyword, choice);
}

void pdf_parse_options(PdfJob& job, const std::string& options_text) {
  // CUPS's parser keeps the last value of a keyword and turns a bare token into "true" and a
  // "no" token into "false"; the table's switches spell them "True" and "False".
  const OptionList options(options_text);
  for (int i = 0; i < options.count(); i++) {
    std::string keyword = utf8_prefix(options.data()[i].name, 63);
    std::string value = utf8_prefix(options.data()[i].value, 63);
    if (value == "true") value = "True";
    if (value == "false") value = "False";
    pdf_apply_option(job, keyword, value);
  }
}

void pdf_read_user_config(PdfJob& job, const UserConfig& config) {
  // The Print Panel's job storage list writes KCCollate1 as JobStorage, Custom1 (private
  // print) or Custom2 (user box) into this file, and no KCCollate1 job option for those entries.
  if (auto hold = config.get("KCCollate1")) {
    if (*hold == "JobStorage") job.hold_mode = 5;
    if (*hold == "Custom1") job.hold_mode = kHoldPrivatePrint;
    if (*hold == "Custom2") job.hold_mode = 7;
  }
  if (auto v = config_text(config, "AccessCode")) job.access_code = *v;
  // A user box is a number. One that is not (a sign, letters) is not used, as on the PostScript
  // path, rather than sent to the device as another box ("-5" went out as box -5).
  if (auto v = config.get("CustomBox")) {
    if (v->find_first_not_of("0123456789") == std::string::npos) {
      job.box_number = decimal_integer(*v);
    } else if (job.hold_mode == 7) {
      job.hold_mode = 0;
      cups_message(MessageLevel::Warning, "The user box number is not a number; the job is not stored in a user box.");
    }
  }
  job.box_password = config_text(config, "CustomBoxPassword").value_or("");
  job.login_user = decrypted(config, "UserLoginName");
  job.login_password = decrypted(config, "UserLoginPass");
  if (auto v = config_text(config, "CustomAccountID")) job.account_id = *v;
  // The panel stores "off" when the notice is switched off (and reads "False" the same way).
  if (auto v = config_text(config, "EMailNotification")) job.email_address = *v == "off" || *v == "False" ? "" : *v;
  if (auto v = config_text(config, "CustomJobName")) {
    job.custom_job_name = *v;
    job.custom_name_set = 1;
  }
}

bool pages_laid_out_by_cups(const char* content_type) {
  return content_type && *content_type && strcmp(content_type, "application/vnd.cups-pdf") != 0;
}

bool pdf_job_on_special_media(const PdfJob& job) {
  switch (job.media_type) {
    case 2:
    case 3:
    case 10:
    case 11:
    case 12:
    case 15:
      return true;
    default:
      break;
  }
  return job.page_size == 8 || (job.page_size >= 11 && job.page_size <= 19);
}

void pdf_take_ledgerline_policy(PdfJob& job, const LedgerlineSettings& settings, const LedgerlinePolicy& policy) {
  job.ledgerline_user = job_text(policy.driver_user);
  job.ledgerline_password = job_text(policy.password_token);
  job.ledgerline_server = job_text(settings.server);
  job.ledgerline_login = 1;
}

}  // namespace norvik::pdf
