/*
 * Builds the PJL text sent around a PDF job: the header before the document, the end-of-job
 * sequence after it, the optional Ledgerline trailer, and a masked copy of the header for the log.
 * pdf_build_header takes each setting from the job record and adds it through header_append, which
 * drops any piece that would reach kHeaderBudget and warns instead. Values the user supplies pass
 * through the quoting helpers so each stays inside one PJL line. pdf_job_date supplies the date
 * that pdf_job_name_line may put into the job name.
 */
#include "pdf_header.h"

#include "cups_message.h"
#include "pdf_tables.h"
#include "safe_text.h"

namespace norvik::pdf {

namespace {

// The PJL Universal Exit Language sequence, which opens the header and brackets the end of job.
constexpr const char* kUel = "\033%-12345X";

// `prefix`, the value inside double quotes, and a line feed. Quotes and control characters
// are taken out of the value, so it can neither end the quotes nor start a new PJL line; a
// value too long for the line is cut.
std::string quoted_line(std::string_view prefix, std::string_view value) {
  std::string line(prefix);
  line += '"';
  // line.size() already counts the prefix and the opening quote; two more bytes are kept for the
  // closing quote and line feed. For "@PJL SET USERNAME=" (18 bytes) the value gets kHeaderLineMax
  // - 21 bytes.
  line += utf8_prefix(pjl_quoted_value(value), kHeaderLineMax - line.size() - 2);
  line += "\"\n";
  return line;
}

// `prefix`, a value without quotes (control characters and quotes taken out, cut to fit) and
// a line feed.
std::string plain_line(std::string_view prefix, std::string_view value) {
  std::string line(prefix);
  // Only the line feed follows the value, so one byte is kept back.
  line += utf8_prefix(pjl_plain_value(value), kHeaderLineMax - line.size() - 1);
  line += '\n';
  return line;
}

std::string set_line(const char* variable, const char* value) {
  // The value is written as given, with no quoting or filtering: every caller passes a fixed word
  // or a name from one of the tables.
  return std::string("@PJL SET ") + variable + "=" + value + "\n";
}

std::string hold_lines(const PdfJob& job) {
  // hold_mode 2 to 5, kHoldPrivatePrint and 7 each map to a HOLD setting; the two private modes
  // add the access code as HOLDKEY, and the box mode adds the box number and its password.
  switch (job.hold_mode) {
    case 2:
      return "@PJL SET HOLD=OFF\n";
    case 3:
      return "@PJL SET HOLD=ON\n";
    case 4:
      return "@PJL SET HOLD=PROOF\n";
    case 5:
      return "@PJL SET HOLD=STORE\n@PJL SET HOLDTYPE=PRIVATE\n" + quoted_line("@PJL SET HOLDKEY=", job.access_code);
    case kHoldPrivatePrint:
      return "@PJL SET HOLD=ON\n@PJL SET HOLDTYPE=PRIVATE\n" + quoted_line("@PJL SET HOLDKEY=", job.access_code);
    case 7:
      return "@PJL SET HOLD=KUSERBOX\n@PJL SET KUSERBOXID=\"" + std::to_string(job.box_number) + "\"\n" +
             quoted_line("@PJL SET KUSERBOXPASSWORD=", job.box_password);
    default:
      return "";  // 0 (printer default) and 1 ("On") write no hold line
  }
}

std::string duplex_lines(const PdfJob& job) {
  switch (job.duplex) {
    case 1:
      // 1 binds on the short edge, 2 on the long; every other value, 0 included, writes
      // DUPLEX=OFF, so a duplex line is always present.
      return "@PJL SET DUPLEX=ON\n@PJL SET BINDING=SHORTEDGE\n";
    case 2:
      return "@PJL SET DUPLEX=ON\n@PJL SET BINDING=LONGEDGE\n";
    default:
      return "@PJL SET DUPLEX=OFF\n";
  }
}

// Bi-fold: the fold and its sheet count. Tri-fold: the fold, its sheet count, the print side
// and the direction, whose names cross over (RIGHTL is written LEFTUP).
std::string fold_block(const PdfJob& job) {
  std::string block;
  // A sheet count of 0 leaves the count line out; print side and direction values other than 1 and
  // 2 write nothing.
  if (job.fold == 1) {
    block = "@PJL SET KBOOKLETFOLD=TWO\n";
    if (job.bifold_sheets != 0) block += "@PJL SET KBOOKLETCOUNT=" + std::to_string(job.bifold_sheets) + "\n";
  } else if (job.fold == 2) {
    block = "@PJL SET KBOOKLETFOLD=THREE-SCROLL\n";
    if (job.trifold_sheets != 0) block += "@PJL SET KBOOKLETCOUNT=" + std::to_string(job.trifold_sheets) + "\n";
    if (job.fold_print_side == 1) block += "@PJL SET KBOOKLETTWOSIDES=INSIDE\n";
    if (job.fold_print_side == 2) block += "@PJL SET KBOOKLETTWOSIDES=OUTSIDE\n";
    if (job.fold_direction == 1) block += "@PJL SET KBOOKLETRIGHTANDLEFT=LEFTUP\n";
    if (job.fold_direction == 2) block += "@PJL SET KBOOKLETRIGHTANDLEFT=RIGHTUP\n";
  }
  return block;
}

std::string punch_lines(const PdfJob& job) {
  switch (job.punch) {
    case 1:
      return "@PJL SET FINISH=KPUNCH\n@PJL SET KPUNCHOPTION=SUB1\n@PJL SET KPUNCHPOSITION=FRONT\n";
    case 2:
      return "@PJL SET FINISH=KPUNCH\n@PJL SET KPUNCHOPTION=MAIN\n@PJL SET KPUNCHPOSITION=FRONT\n";
    default:
      return "";
  }
}

std::string staple_lines(const PdfJob& job) {
  switch (job.staple) {
    case 1:
      return "@PJL SET FINISH=STAPLE\n@PJL SET STAPLEOPTION=ONEOPPOSED\n";
    case 2:
      return "@PJL SET FINISH=STAPLE\n@PJL SET STAPLEOPTION=TWO\n";
    case 3:
      return "@PJL SET FINISH=STAPLE\n@PJL SET STAPLEOPTION=ONE\n";
    default:
      return "";
  }
}

}  // namespace

size_t header_append(std::string& header, std::string_view piece) {
  // The check is a subtraction so the sum cannot overflow, as long as header starts below the
  // budget. A piece that exactly fills the remaining room is refused too, and the caller goes on
  // without it.
  if (piece.size() >= kHeaderBudget - header.size()) {
    cups_message(MessageLevel::Warning, "Header too long");
    return 0;
  }
  header.append(piece);
  return piece.size();
}

std::string pdf_job_date(time_t when) {
  struct tm local;
  localtime_r(&when, &local);
  char text[32];
  // Fifteen characters in local time: yymmdd, a space, HHMMSS.
  strftime(text, sizeof text, "%y%m%d %H%M%S", &local);
  return text;
}

std::string pdf_job_name_line(const PdfJob& job, const std::string& date) {
  // custom_name_set == 1 selects the user's own job name over the title; the date is passed only
  // when job_date is 1.
  const std::string name = pjl_quoted_value(job.custom_name_set == 1 ? job.custom_job_name : job.title);
  const bool dated = job.job_date == 1;
  return "@PJL JOB NAME=\"" + pjl_job_name(name, dated ? date : "") + "\"\n";
}

std::string pdf_build_header(const PdfJob& job, const std::string& date) {
  std::string h;
  header_append(h, std::string(kUel) + "@PJL\n@PJL JOB\n");
  header_append(h, pdf_job_name_line(job, date));
  // The Ledgerline account logs in on the printer before the user's own login lines further down.
  if (job.ledgerline_login == 1)
    header_append(h, quoted_line("@PJL SET KLOGINID=", job.ledgerline_user) +
                         quoted_line("@PJL SET KLOGINPWD=", job.ledgerline_password));
  header_append(h, quoted_line("@PJL SET USERNAME=", job.user));
  // Uncollated jobs send the count as COPIES, collated ones as QTY.
  header_append(h, (job.uncollated == 1 ? "@PJL SET COPIES=" : "@PJL SET QTY=") + std::to_string(job.copies) + "\n");
  header_append(h, set_line("RESOLUTION", job.resolution_300 == 1 ? "300" : "600"));
  header_append(h, set_line("KCOLORMODE", job.monochrome == 1 ? "MONO" : "COLOR"));
  const char* paper = name_of(kPageSizes, job.page_size);
  // An unknown page size still writes PAPER, with an empty value, unlike media type and tray,
  // which are left out.
  header_append(h, set_line("PAPER", paper ? paper : ""));
  if (const char* media = name_of(kMediaTypes, job.media_type)) header_append(h, set_line("MEDIATYPE", media));
  header_append(h, duplex_lines(job));
  // Without an InputSlot choice of the table there is no tray to name: the line is left out.
  if (const char* tray = name_of(kInputTrays, job.input_tray)) header_append(h, set_line("KINTRAYSELECT", tray));
  if (std::string hold = hold_lines(job); !hold.empty()) header_append(h, hold);
  if (!job.login_user.empty())
    header_append(
        h, quoted_line("@PJL SET KLOGINID=", job.login_user) + quoted_line("@PJL SET KLOGINPWD=", job.login_password));
  // The account code is written without quotes, so pjl_plain_value strips quotes and control
  // characters from it.
  if (job.account_id != "Default") header_append(h, plain_line("@PJL SET KJOBMANAGERCODE=", job.account_id));
  if (!job.email_address.empty()) header_append(h, quoted_line("@PJL SET KJOBFINISHNOTICE=", job.email_address));
  if (job.booklet == 1) header_append(h, set_line("KBOOKLET", "LEFTBIND"));
  if (job.booklet == 2) header_append(h, set_line("KBOOKLET", "RIGHTBIND"));
  if (job.fold != 0)
    if (std::string block = fold_block(job); !block.empty()) header_append(h, block);
  if (std::string punch = punch_lines(job); !punch.empty()) header_append(h, punch);
  if (std::string staple = staple_lines(job); !staple.empty()) header_append(h, staple);
  header_append(h, set_line("JOBOFFSET", job.separation == 1 ? "ON" : "OFF"));
  // number_up 4 gives FOUR, 2 gives TWO, and any other value ONE.
  header_append(h, set_line("LPARM:PDF KMULTIPAGE", job.number_up == 4 ? "FOUR" : job.number_up == 2 ? "TWO" : "ONE"));
  header_append(h, "@PJL ENTER LANGUAGE=PDF\n");
  return h;
}

std::string pdf_end_of_job() { return std::string(kUel) + "@PJL\n@PJL EOJ\n" + kUel; }

std::string pdf_job_trailer(const PdfJob& job) {
  // Literal text: the server name is data, never a format.
  std::string trailer = "\n";
  // Each setting becomes one PRESCRIBE comment line; the value passes through prescribe_value
  // before it is appended.
  auto comment = [&trailer](std::string_view key, std::string_view value) {
    trailer += "%!R! CMNT ";
    trailer += key;
    trailer += '=';
    trailer += prescribe_value(value);
    trailer += "; EXIT;\n";
  };
  comment("Knpm", job.ledgerline_server);
  comment("Colormode", job.monochrome == 1 ? "BLACK_AND_WHITE" : "FULL_COLOR");
  comment("Duplex", job.duplex == 0 ? "SIMPLEX" : "DUPLEX");
  return trailer;
}

std::string pdf_job_end(const PdfJob& job, const LedgerlineSettings& ledgerline) {
  std::string end = pdf_end_of_job();
  // The trailer follows the final UEL only for jobs checked by Ledgerline.
  if (ledgerline.enabled) end += pdf_job_trailer(job);
  return end;
}

std::string pdf_header_log_copy(std::string_view header) {
  // Secrets are masked before anything is copied, so the log never holds the passwords.
  const std::string masked = mask_pjl_secrets(header);
  std::string copy;
  size_t start = 0;
  while (start < masked.size()) {
    size_t end = masked.find('\n', start);
    if (end == std::string::npos) end = masked.size();
    copy += "DEBUG: ";
    for (size_t i = start; i < end; i++) {
      // The escape byte is written as "<ESC>": "\033%-12345X@PJL\n" becomes "DEBUG:
      // <ESC>%-12345X@PJL\n". A final line feed adds no empty line, as the loop stops at the end.
      if (masked[i] == '\033')
        copy += "<ESC>";
      else
        copy += masked[i];
    }
    copy += '\n';
    start = end + 1;
  }
  return copy;
}

}  // namespace norvik::pdf
