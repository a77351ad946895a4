// The PJL job start and the header stage: which of the input's own PJL lines are replaced,
// the job commands placed in front of "%!PS-Adobe", and the rewritten %%Title: and %%For:.
#include <ctime>
#include <cstring>

#include "document_state.h"
#include "job_options.h"
#include "safe_text.h"
#include "settings_file.h"
#include "stored_value.h"

namespace norvik::ps {

namespace {

constexpr const char* kUel = "\033%-12345X";

bool is_continuation(unsigned char c) { return c >= 0x80 && c <= 0xBF; }

// The first `max` bytes of `text`, moved back to the start of a UTF-8 character when the cut
// would fall inside one.
std::string utf8_prefix(const std::string& text, size_t max) {
  if (text.size() <= max) return text;
  size_t cut = max;
  while (cut > 0 && is_continuation(static_cast<unsigned char>(text[cut]))) cut--;
  return text.substr(0, cut);
}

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
void write_job_commands(DocumentState& doc, bool timestamp) {
  PsJob& job = doc.job();
  const JobArgs& args = doc.ctx.args;

  job.job.title = ps_unescape(shortened_job_name(job.job.title, timestamp));
  write_pjl_value(doc.out, "JOBNAME", job.job.title);

  if (doc.ctx.ledgerline.enabled && doc.ctx.policy) {
    write_pjl_value(doc.out, "KLOGINID", doc.ctx.ledgerline.username);
    write_pjl_value(doc.out, "KLOGINPWD", doc.ctx.policy->password_token);
  }

  write_pjl_value(doc.out, "USERNAME", job.job.user);

  if (is_local_account(args.user)) {
    if (auto box = read_printer_setting(args, "CustomBox")) {
      doc.out.write("@PJL SET HOLD=KUSERBOX\n");
      write_pjl_value(doc.out, "KUSERBOXID", *box);
      write_pjl_value(doc.out, "KUSERBOXPASSWORD", read_printer_setting(args, "CustomBoxPassword").value_or(""));
    }
    if (auto stored = read_printer_setting(args, "UserLoginName"))
      if (auto name = decrypt_stored_value(*stored)) write_pjl_value(doc.out, "KLOGINID", *name);
    if (auto stored = read_printer_setting(args, "UserLoginPass"))
      if (auto password = decrypt_stored_value(*stored)) write_pjl_value(doc.out, "KLOGINPWD", *password);
  }

  doc.out.write("@PJL ENTER LANGUAGE=POSTSCRIPT\n");
}

}  // namespace

void write_job_start(DocumentState& doc) {
  const JobArgs& args = doc.ctx.args;
  doc.out.format("\n%s@PJL JOB NAME=\"%s\"\n", kUel, pjl_quoted_value(doc.job().job.title).c_str());
  doc.out.write("@PJL COMMENT Norfilter 5\n");
  if (is_local_account(args.user)) {
    // The panel stores "off" when the job-finished notice is switched off.
    auto address = read_printer_setting(args, "EMailNotification");
    if (address && *address != "off") write_pjl_value(doc.out, "KJOBFINISHNOTICE", *address);
  }
  // The colour and level adjustment commands follow here once colour adjustment is built.
}

void copy_header_comments(DocumentState& doc) {
  PsJob& job = doc.job();
  bool job_name_seen = false, ready_seen = false, language_seen = false, user_seen = false;
  bool postscript_seen = false, title_seen = false, for_seen = false, timestamp = false;

  if (line_matches(doc.line, kUel) && !doc.at_end) doc.read();

  while (!doc.at_end) {
    const std::string& line = doc.line;
    if (!job_name_seen && line_matches(line, "@PJL JOB NAME")) {
      job_name_seen = true;
    } else if (line_matches(line, "timestamp")) {
      size_t eq = line.find('=');
      if (eq != std::string::npos && line.compare(eq + 1, std::string::npos, "on\n") == 0) timestamp = true;
    } else if (line_matches(line, "@PJL SET JOBNAME")) {
      std::string name;
      if (!postscript_seen && quoted_text(line, name)) job.job.title = ps_unescape(name).substr(0, kJobTextMax);
    } else if (!ready_seen && line_matches(line, "@PJL RDYMSG")) {
      ready_seen = true;
    } else if (!language_seen && line_matches(line, "@PJL ENTER LANGUAGE=POSTSCRIPT")) {
      language_seen = true;
    } else if (!user_seen && line_matches(line, "@PJL SET USERNAME =")) {
      user_seen = true;
    } else if (!postscript_seen && line_matches(line, "%!PS-Adobe")) {
      postscript_seen = true;
      write_job_commands(doc, timestamp);
      doc.copy();
    } else if (!title_seen && line_matches(line, "%%Title: ")) {
      title_seen = true;
      doc.out.write("%%Title: " + single_line_text(job.job.title) + "\n");
    } else if (!doc.creator_seen && line_matches(line, "%%Creator: ")) {
      doc.creator_seen = true;
      doc.copy();
    } else if (!for_seen && line_matches(line, "%%For: ")) {
      for_seen = true;
      doc.out.write("%%For: " + single_line_text(job.job.user) + "\n");
    } else if (line_matches(line, "%%EndComments")) {
      doc.copy_and_read();
      return;
    } else {
      doc.copy();
    }
    doc.read();
  }
}

}  // namespace norvik::ps
