// The PJL job start and the header stage: which of the input's own PJL lines are replaced,
// the job commands placed in front of "%!PS-Adobe", and the rewritten %%Title: and %%For:.
#include <ctime>
#include <cstring>
#include <iterator>

#include "colour_adjustment.h"
#include "document_state.h"
#include "job_options.h"
#include "safe_text.h"
#include "secret_memory.h"
#include "stored_value.h"

namespace norvik::ps {

namespace {

constexpr const char* kUel = "\033%-12345X";

// The job name written in front of the document: at most 79 bytes, or 65 bytes, a space and
// the local time when the input switched the timestamp on.
std::string shortened_job_name(const std::string& title, bool timestamp) {
  if (!timestamp) return utf8_prefix(title, 79);
  char stamp[32];
  time_t now = time(nullptr);
  struct tm local;
  localtime_r(&now, &local);
  strftime(stamp, sizeof stamp, "%y%m%d %H%M%S", &local);
  return utf8_prefix(title, 65) + " " + stamp;
}

// The text between the first double quote of the line and the next one (or the line end).
bool quoted_text(const std::string& line, std::string& text) {
  size_t open = line.find('"');
  if (open == std::string::npos) return false;
  size_t close = line.find_first_of("\"\r\n", open + 1);
  text = line.substr(open + 1, (close == std::string::npos ? line.size() : close) - open - 1);
  return true;
}

void write_pjl_value(Output& out, const char* command, const std::string& value) {
  out.format("@PJL SET %s=\"%s\"\n", command, pjl_quoted_value(value).c_str());
}

// The commands placed in front of "%!PS-Adobe": job name, device logins, user name, user box,
// then the switch to PostScript.
void write_job_commands(DocumentState& doc) {
  const PsJob& job = doc.job();
  const UserConfig& config = doc.ctx.config;

  doc.found.job_name = ps_unescape(shortened_job_name(doc.found.job_name, doc.timestamp));
  write_pjl_value(doc.out, "JOBNAME", doc.found.job_name);

  if (doc.ctx.ledgerline.enabled && doc.ctx.policy) {
    write_pjl_value(doc.out, "KLOGINID", doc.ctx.ledgerline.username);
    write_pjl_value(doc.out, "KLOGINPWD", doc.ctx.policy->password_token);
  }

  write_pjl_value(doc.out, "USERNAME", job.job.user);

  // The configuration record is empty unless the job's user is a local account.
  if (auto box = user_box(config)) {
    doc.out.write("@PJL SET HOLD=KUSERBOX\n");
    write_pjl_value(doc.out, "KUSERBOXID", *box);
    write_pjl_value(doc.out, "KUSERBOXPASSWORD", config.get("CustomBoxPassword").value_or(""));
  }
  if (auto stored = config.get("UserLoginName"))
    if (auto name = decrypt_login_value(*stored)) write_pjl_value(doc.out, "KLOGINID", *name);
  if (auto stored = config.get("UserLoginPass"))
    if (auto password = decrypt_login_value(*stored)) {
      write_pjl_value(doc.out, "KLOGINPWD", *password);
      wipe_secret(*password);
    }

  doc.out.write("@PJL ENTER LANGUAGE=POSTSCRIPT\n");
}

// The header rules. The input's own PJL job lines are dropped (this filter writes its own);
// the JCL job name and timestamp switch are taken from the input first.
void drop_line(DocumentState& doc) { doc.read(); }

void take_timestamp(DocumentState& doc) {
  size_t eq = doc.line.find('=');
  if (eq != std::string::npos && line_text(std::string_view(doc.line).substr(eq + 1)) == "on") doc.timestamp = true;
  doc.read();
}

void take_jcl_job_name(DocumentState& doc) {
  std::string name;
  if (!doc.postscript_seen && quoted_text(doc.line, name)) doc.found.job_name = ps_unescape(name).substr(0, kJobTextMax);
  doc.read();
}

void start_postscript(DocumentState& doc) {
  doc.postscript_seen = true;
  write_job_commands(doc);
  doc.copy_and_read();
}

void rewrite_title(DocumentState& doc) {
  doc.out.write("%%Title: " + single_line_text(doc.found.job_name) + "\n");
  doc.read();
}

void note_creator(DocumentState& doc) {
  doc.creator_seen = true;
  if (contains(doc.line, "ps2write")) doc.pages_repeatable = false;
  doc.copy_and_read();
}

void rewrite_for(DocumentState& doc) {
  doc.out.write("%%For: " + single_line_text(doc.job().job.user) + "\n");
  doc.read();
}

}  // namespace

void write_job_start(DocumentState& doc) {
  doc.out.format("\n%s@PJL JOB NAME=\"%s\"\n", kUel, pjl_quoted_value(doc.job().job.title).c_str());
  doc.out.write("@PJL COMMENT Norfilter 5\n");
  // The panel stores "off" when the job-finished notice is switched off (older panels "False").
  auto address = doc.ctx.config.get("EMailNotification");
  if (address && *address != "off" && *address != "False") write_pjl_value(doc.out, "KJOBFINISHNOTICE", *address);
  write_colour_commands(doc.job(), doc.ctx.options, doc.out);
}

void copy_header_comments(DocumentState& doc) {
  // Tried in this order on each whole line; a line no rule claims is copied.
  Rule rules[] = {
      {"@PJL JOB NAME", true, true, drop_line},
      {"timestamp", true, false, take_timestamp},
      {"@PJL SET JOBNAME", true, false, take_jcl_job_name},
      {"@PJL RDYMSG", true, true, drop_line},
      {"@PJL ENTER LANGUAGE=POSTSCRIPT", true, true, drop_line},
      {"@PJL SET USERNAME =", true, true, drop_line},
      {"%!PS-Adobe", true, true, start_postscript},
      {"%%Title: ", true, true, rewrite_title},
      {"%%Creator: ", true, true, note_creator},
      {"%%For: ", true, true, rewrite_for},
  };

  // The input's own universal exit line: this filter has written its own.
  if (doc.whole && line_matches(doc.line, kUel) && !doc.at_end) doc.read();

  while (!doc.at_end) {
    if (doc.starts_with("%%EndComments")) {
      doc.copy_and_read();
      return;
    }
    if (!apply_rule(doc, rules, std::size(rules), false)) doc.copy_and_read();
  }
}

}  // namespace norvik::ps
