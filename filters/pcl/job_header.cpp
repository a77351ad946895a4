/*
 * Builds the text a job opens and closes with: a PJL block of settings after a universal exit, the
 * switch to PCL, then !R! commands, and the trailer that ends it. build_job_header calls the
 * helpers in a fixed order, reading the job options, the user's configuration file and the first
 * page header. It stores the job name and duplex state in the job, which build_job_trailer and the
 * page setup read later, so the header must be built first. Decrypted passwords are wiped as soon
 * as they are in the output text.
 */
#include "job_header.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <cstring>
#include <ctime>

#include "colour_adjustment.h"
#include "cups_message.h"
#include "device_login.h"
#include "pcl_ledgerline.h"
#include "raw_option.h"
#include "safe_text.h"
#include "secret_memory.h"
#include "stored_value.h"
#include "system_settings.h"

namespace norvik::pcl {

namespace {

// The universal exit sequence, written once before the PJL block and twice in the trailer around
// EOJ.
constexpr const char* kUel = "\033%-12345X";

std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// Formats into a 512-byte stack buffer first. When vsnprintf reports a longer result, say 600
// bytes, the text is formatted again into a 601-byte string with a fresh va_start, because the
// first pass used up the list, and the terminator is then popped. A negative count (an encoding
// error) yields an empty string.
std::string format(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  char small[512];
  int n = vsnprintf(small, sizeof small, fmt, ap);
  va_end(ap);
  if (n < 0) return "";
  if (static_cast<size_t>(n) < sizeof small) return std::string(small, static_cast<size_t>(n));
  std::string big(static_cast<size_t>(n) + 1, '\0');
  va_start(ap, fmt);
  vsnprintf(big.data(), big.size(), fmt, ap);
  va_end(ap);
  big.pop_back();
  return big;
}

// False when the option is absent, so callers need no null check; the match is exact and
// case-sensitive.
bool option_is(const PclJob& job, const char* name, const char* value) {
  const char* v = job.options.get(name);
  return v && strcmp(v, value) == 0;
}

std::string quoted(std::string_view value) { return pjl_quoted_value(value); }

// One row of a command table: when option `option` has the value `value` (or contains it,
// with `contains`), `command` is written.
struct CommandRule {
  const char* option;
  const char* value;
  bool contains;
  const char* command;
};

// Every rule is tested in table order and every match is appended, so the command order follows
// the table, not the option text; a rule whose option is absent is skipped.
void apply_rules(std::string& out, const PclJob& job, const CommandRule* rules, size_t count) {
  for (size_t i = 0; i < count; i++) {
    const CommandRule& r = rules[i];
    const char* v = job.options.get(r.option);
    if (!v) continue;
    if (r.contains ? strstr(v, r.value) != nullptr : strcmp(v, r.value) == 0) out += r.command;
  }
}

// The device login options of the job (step after the job manager codes). `stored_password`
// tells that a password from the configuration file was already sent; an empty one from the
// job must not replace it.
void append_job_login(std::string& out, const PclJob& job, bool stored_password) {
  // Without the login ID option no login line is written at all, not even the empty password.
  const char* id = job.options.get("KmUserLoginIDValue");
  if (!id) return;
  if (!login_key_configured()) {
    cups_message(MessageLevel::Warning,
                 "The device login of this job was not sent: no LoginDesKey and LoginDesIV are set in %s.",
                 system_settings_path());
    return;
  }
  // A value that is not a login ciphertext is outside input gone wrong: nothing is sent.
  auto name = decrypt_login_option(id);
  // A name that decrypts to an empty string writes no KLOGINID, but the password is still handled.
  if (!name) return;
  if (!name->empty()) out += format("@PJL SET KLOGINID=\"%s\"\r\n", quoted(*name).c_str());
  const char* password = job.options.get("KmUserLoginPasswordValue");
  // There are three cases. A non-empty password is decrypted, sent when its text is not empty, and
  // wiped. An empty one sends nothing. An absent one sends an empty KLOGINPWD, unless the
  // configuration's password was already written.
  if (password && *password) {
    if (auto text = decrypt_login_option(password); text && !text->empty()) {
      out += format("@PJL SET KLOGINPWD=\"%s\"\r\n", quoted(*text).c_str());
      wipe_secret(*text);
    }
  } else if (!password && !stored_password) {
    out += "@PJL SET KLOGINPWD=\"\"\r\n";
  }
}

}  // namespace

std::string cut_job_name(std::string_view name, const std::string& date) { return pjl_job_name(name, date); }

std::string job_name_source(const PclJob& job) {
  std::string raw = find_raw_option(job.args.options, "JobName", 1024);
  if (!raw.empty() && raw != "off") return raw;
  if (auto custom = job.config.get("CustomJobName")) return *custom;
  return job.args.title;
}

std::optional<std::string> job_manager_code(const PclJob& job) {
  std::string raw = find_raw_option(job.args.options, "KmManagment", 1024);
  std::string code;
  if (!raw.empty()) {
    // A leading "MG" or "Custom." is stripped: "MG1234" gives "1234" and "Custom.ab" gives "ab";
    // other text is kept whole.
    if (raw.rfind("MG", 0) == 0) code = raw.substr(2);
    else if (raw.rfind("Custom.", 0) == 0) code = raw.substr(7);
    else code = raw;
  } else if (auto stored = job.config.get("KmManagment")) {
    code = *stored;
  } else {
    return std::nullopt;
  }
  // The Default test looks at the raw text itself or, when there is no raw option, at the stored
  // value, so only those exact spellings switch the code off.
  if (raw == "Default" || (raw.empty() && code == "Default")) return std::nullopt;
  code = pjl_plain_value(code);
  // A value that pjl_plain_value reduces to nothing is dropped rather than written as an empty
  // code.
  if (code.empty()) return std::nullopt;
  return code;
}

std::string job_storage_commands(const PclJob& job) {
  auto private_print = [](const std::string& code) {
    return format("@PJL SET HOLD=ON\r\n@PJL SET HOLDTYPE=PRIVATE\r\n@PJL SET HOLDKEY=\"%s\"\r\n", quoted(code).c_str());
  };
  // The job's own PrivatePrint choice is used only when it comes with an access code; otherwise
  // the configuration is tried next.
  if (const char* storage = job.options.get("KCCollate1"); storage && strstr(storage, "PrivatePrint"))
    if (const char* access = job.options.get("AccessCodeValue")) return private_print(access);

  // The panel keeps private print and user boxes in the configuration file only (its job
  // storage entries are no choices of this model), as for the other two paths.
  const UserConfig& config = job.config;
  const auto mode = config.get("KCCollate1");
  // config.get gives an optional, so the Custom1 comparison is false when KCCollate1 is not
  // stored.
  if (config.has("PrivatePrint") || mode == "Custom1")
    if (auto code = config.get("AccessCode")) return private_print(*code);
  // Only an all-digit CustomBox is used, and its number is written without quoted(); a missing
  // CustomBoxPassword is sent as an empty string.
  if (auto box = config.get("CustomBox"); box && box->find_first_not_of("0123456789") == std::string::npos)
    return format("@PJL SET HOLD=KUSERBOX\r\n@PJL SET KUSERBOXID=\"%s\"\r\n@PJL SET KUSERBOXPASSWORD=\"%s\"\r\n",
                  box->c_str(), quoted(config.get("CustomBoxPassword").value_or("")).c_str());
  // Empty when none of the three paths applies, so the caller can append the result
  // unconditionally.
  return "";
}

std::string ledgerline_comments(const PclJob& job) {
  std::string out;
  // Each comment is its own !R! block: key Knpm becomes "!R! CMNT Knpm=…; EXIT;" with the value as
  // prescribe_value returns it.
  auto comment = [&](const char* key, const std::string& value) {
    out += format("!R! CMNT %s=%s; EXIT;", key, prescribe_value(value).c_str());
  };
  comment("Knpm", job.ledgerline.server);
  // CMYK prints in colour as RGB does: the accounting must count it as colour.
  if (job.options.has("ColorModel")) comment("Colormode", raster_colour_job(job).value_or(false) ? "FULL_COLOR" : "BLACK_AND_WHITE");

  struct Mapping {
    const char* option;
    const char* comment;
    const char* value;
    const char* text;
  };
  // Each entry whose option has exactly the given value adds its comment. Stpl values None and Off
  // both give OFF, and 2Hole and 2HoleEUR both give TWO.
  static const Mapping kMappings[] = {
      {"Duplex", "Binding", "None", "SIMPLEX"},
      {"Duplex", "Binding", "DuplexTumble", "TOP"},
      {"Duplex", "Binding", "DuplexNoTumble", "LEFT_RIGHT"},
      {"KCBooklet", "Booklet", "None", "OFF"},
      {"KCBooklet", "Booklet", "Left", "LEFT_EDGE"},
      {"KCBooklet", "Booklet", "Right", "RIGHT_EDGE"},
      {"Stpl", "Staple", "None", "OFF"},
      {"Stpl", "Staple", "Off", "OFF"},
      {"Stpl", "Staple", "Center", "BOOKLET"},
      {"Stpl", "Staple", "Front", "UPPER_LEFT"},
      {"Stpl", "Staple", "Rear", "UPPER_RIGHT"},
      {"Stpl", "Staple", "BookletStitch", "BOOKLET"},
      {"Pnch", "Punch", "None", "OFF"},
      {"Pnch", "Punch", "2Hole", "TWO"},
      {"Pnch", "Punch", "2HoleEUR", "TWO"},
      {"Pnch", "Punch", "3Hole", "THREE"},
      {"Pnch", "Punch", "4Hole", "FOUR"},
  };
  for (const auto& m : kMappings)
    if (option_is(job, m.option, m.value)) comment(m.comment, m.text);

  for (const char* key : {"PageSize", "MediaType"}) {
    const char* v = job.options.get(key);
    if (!v) continue;
    std::string upper = v;
    // Only ASCII lower-case letters are raised, so "a4" becomes "A4" while other bytes, UTF-8
    // included, pass unchanged.
    for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    comment(strcmp(key, "PageSize") == 0 ? "Paper" : "MediaType", upper);
  }
  return out;
}

std::string finishing_commands(const PclJob& job, unsigned copies) {
  std::string out;
  // On a finisher model the tray command is left out for booklets, while JOBT is written for any
  // finisher job.
  if (job.sfp && !job.booklet) out += "!R!OTRY3;EXIT;";
  if (job.sfp) out += "!R!JOBT;EXIT;";
  // Only the central staple rule matches by containment, so any Stpl value containing Center gets
  // STPL3; all other rules need the exact value.
  static const CommandRule kRules[] = {
      {"KCBooklet", "Left", false, "!R!BKLT1;EXIT;"},   {"KCBooklet", "Right", false, "!R!BKLT2;EXIT;"},
      {"FldA", "Bifold", false, "!R!BLFD0;EXIT;"},      {"FldA", "Trifold", false, "!R!BLFD1;EXIT;"},
      {"FldB", "FPInside", false, "!R!BLIO0;EXIT;"},    {"FldB", "FPOutside", false, "!R!BLIO1;EXIT;"},
      {"FldC", "RIGHTL", false, "!R!BLLR L;EXIT;"},     {"FldC", "LEFTR", false, "!R!BLLR R;EXIT;"},
      {"FldD", "FLD1", false, "!R!SBLC1;EXIT;"},        {"FldD", "FLD2", false, "!R!SBLC2;EXIT;"},
      {"FldD", "FLD3", false, "!R!SBLC3;EXIT;"},        {"FldD", "FLD4", false, "!R!SBLC4;EXIT;"},
      {"FldD", "FLD5", false, "!R!SBLC5;EXIT;"},        {"BFpS", "FLD1", false, "!R!SBLC1;EXIT;"},
      {"BFpS", "FLD2", false, "!R!SBLC2;EXIT;"},        {"BFpS", "FLD3", false, "!R!SBLC3;EXIT;"},
      {"BFpS", "FLD4", false, "!R!SBLC4;EXIT;"},        {"BFpS", "FLD5", false, "!R!SBLC5;EXIT;"},
      {"Stpl", "Center", true, "!R!STPL3;EXIT;"},       {"Stpl", "Front", false, "!R!STPL1;EXIT;"},
      {"Stpl", "Rear", false, "!R!STPL2;EXIT;"},        {"Stpl", "BookletStitch", false, "!R!FOLD1;EXIT;"},
  };
  apply_rules(out, job, kRules, std::size(kRules));
  // The staple count is read as a number from the fifth byte on: "Each3" writes "!R!STPC3;EXIT;".
  if (const char* count = job.options.get("Scnt"); count && strstr(count, "Each") && strlen(count) >= 4)
    out += format("!R!STPC%d;EXIT;", atoi(count + 4));
  // Punching is applied after the staple count, which keeps that order in the output. 2Hole and
  // 4Hole share PNCH2; 2HoleEUR and 3Hole share PNCH1.
  static const CommandRule kPunch[] = {
      {"Pnch", "2Hole", false, "!R!PNCH2;EXIT;"},
      {"Pnch", "2HoleEUR", false, "!R!PNCH1;EXIT;"},
      {"Pnch", "3Hole", false, "!R!PNCH1;EXIT;"},
      {"Pnch", "4Hole", false, "!R!PNCH2;EXIT;"},
  };
  apply_rules(out, job, kPunch, std::size(kPunch));
  // The copy count is the caller's, which build_job_header passes as the first page's NumCopies.
  if (job.sfp) out += format("!R!JOBS0,%u,2,0;EXIT;", copies);
  return out;
}

std::string build_job_header(PclJob& job, const cups_page_header2_t& first, int planes, const std::string& date,
                             std::string* colour_note) {
  std::string out;
  out += "!R!SEM6;EXIT;";
  out += kUel;
  out += "@PJL COMMENT Version 1.0\r\n";

  // Job name, with the date when the job asks for it.
  const bool with_date = option_is(job, "JobDate", "true");
  // The name is cleaned for PJL quotes before it is cut, and it is stored in the job because the
  // trailer's EOJ must repeat it.
  job.job_name = cut_job_name(quoted(job_name_source(job)), with_date ? date : "");

  // Both the setting and a policy are needed, since the policy's password token is read.
  const bool ledgerline = job.ledgerline.enabled && job.policy;
  if (ledgerline) {
    out += format("@PJL SET KLOGINID=\"%s\"\n", quoted(job.ledgerline.username).c_str());
    out += format("@PJL SET KLOGINPWD=\"%s\"\n", quoted(job.policy->password_token).c_str());
  }
  out += format("@PJL JOB NAME=\"%s\"\n", job.job_name.c_str());

  // Device login stored by the panel.
  bool stored_password = false;
  // The panel's stored login is written first. stored_password records that a password was sent,
  // so an absent job password does not write an empty one after it.
  if (auto stored = job.config.get("UserLoginName"))
    if (auto name = decrypt_login_value(*stored)) out += format("@PJL SET KLOGINID=\"%s\"\r\n", quoted(*name).c_str());
  if (auto stored = job.config.get("UserLoginPass"))
    if (auto password = decrypt_login_value(*stored)) {
      out += format("@PJL SET KLOGINPWD=\"%s\"\r\n", quoted(*password).c_str());
      wipe_secret(*password);
      stored_password = true;
    }

  if (auto code = job_manager_code(job)) out += format("@PJL SET KJOBMANAGERCODE=%s\r\n", code->c_str());
  // DorEzuva follows Ecop, the option the Imaging page writes: on for On or a level, off for Off,
  // the older None, anything else and no Ecop at all.
  const char* eco = job.options.get("Ecop");
  // For example, "Level2" turns it on, while "Off", "None" or no Ecop at all writes OFF.
  const bool eco_on = eco && (strcmp(eco, "On") == 0 || strncmp(eco, "Level", 5) == 0);
  out += eco_on ? "@PJL SET DOREZUVA=ON\r\n" : "@PJL SET DOREZUVA=OFF\r\n";
  out += colour_adjustment_pjl(job.args.options, colour_note);

  out += "@PJL SET BITSPERPIXEL=1\r\n";
  // A mono device gets no colour lines. Otherwise a single plane means MONO, and when neither Crep
  // nor Colorreprod is set, PRNSET is sent.
  if (!job.mono_device) {
    out += planes == 1 ? "@PJL SET KCOLORMODE=MONO\r\n" : "@PJL SET KCOLORMODE=COLOR\r\n";
    // Crep is the Imaging page's keyword; Colorreprod is still read from jobs that carry it.
    const char* product = job.options.get("Crep");
    if (!product) product = job.options.get("Colorreprod");
    out += format("@PJL SET KCOLORPRODUCT=%s\r\n", product ? pjl_plain_value(product).c_str() : "PRNSET");
  }

  // Two-sided printing; a booklet on a finisher model is always bound on the short edge.
  const char* duplex = job.options.get("Duplex");
  // job.duplex set here is what build_page_setup and build_page_end read to choose paper and to
  // end each side of a sheet.
  if (job.sfp && job.booklet) {
    out += "@PJL SET DUPLEX=ON\r\n@PJL SET BINDING=SHORTEDGE\r\n";
    job.duplex = true;
  } else if (duplex && strcmp(duplex, "None") != 0) {
    // Only DuplexNoTumble binds on the long edge; DuplexTumble or any other value except None
    // binds on the short edge.
    out += format("@PJL SET DUPLEX=ON\r\n@PJL SET BINDING=%s\r\n", strcmp(duplex, "DuplexNoTumble") == 0 ? "LONGEDGE" : "SHORTEDGE");
    job.duplex = true;
  } else {
    out += "@PJL SET DUPLEX=OFF\r\n";
    job.duplex = false;
  }

  if (option_is(job, "KCFeedingEdge", "LongEdge")) out += "@PJL SET KFEEDEDGE=LONGEDGE\r\n";
  else if (option_is(job, "KCFeedingEdge", "ShortEdge")) out += "@PJL SET KFEEDEDGE=SHORTEDGE\r\n";

  // With collation the copy count goes to PJL QTY, and build_page_setup then asks PCL for one
  // copy.
  if (job.collate) out += format("@PJL SET QTY=%u\n@PJL SET HOLD=OFF\n", first.NumCopies);
  if (const char* code = job.options.get("ManagementCodeValue"); code && strcmp(code, "Default") != 0)
    out += format("@PJL SET KJOBMANAGERCODE=%s\r\n", pjl_plain_value(code).c_str());

  append_job_login(out, job, stored_password);

  out += job_storage_commands(job);

  out += format("@PJL SET USERNAME=\"%s\"\n", quoted(job.args.user).c_str());
  // Only the horizontal resolution is sent.
  out += format("@PJL SET RESOLUTION=%u\r\n", first.HWResolution[0]);
  out += "@PJL ENTER LANGUAGE=PCL\r\n";
  out += "\033E";

  if (job.ledgerline.enabled) out += ledgerline_comments(job);

  // MediaPosition 0 is sent as source 100; a media type above 99 writes no MTYP command.
  out += format("!R!PSRC%u;EXIT;", first.MediaPosition == 0 ? 100u : first.MediaPosition);
  if (first.cupsMediaType <= 99) out += format("!R!MTYP%u;EXIT;", first.cupsMediaType);
  if (job.finishing || job.booklet) out += finishing_commands(job, first.NumCopies);
  return out;
}

std::string build_job_trailer(const PclJob& job) {
  std::string out;
  // JOBT closes the finisher job under the same conditions that made the header's finishing block
  // write one.
  if ((job.finishing || job.booklet) && job.sfp) out += "!R!JOBT;EXIT;";
  out += kUel;
  // Uses the name that build_job_header stored in the job.
  out += format("@PJL EOJ NAME=\"%s\"\r\n", job.job_name.c_str());
  out += "@PJL RDYMSG DISPLAY=\"\"\r\n";
  out += kUel;
  return out;
}

std::string job_date_text() {
  char text[32];
  time_t now = time(nullptr);
  struct tm local;
  localtime_r(&now, &local);
  // The text is 13 characters, well within the 32-byte buffer.
  strftime(text, sizeof text, "%y%m%d %H%M%S", &local);
  return text;
}

}  // namespace norvik::pcl
