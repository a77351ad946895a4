// The device stream around the PDF bytes (Parts 5.1 and 5.2): the PJL job header built from
// the job record, the PJL end of job and the Ledgerline job trailer. Pure functions of the
// record (and of the date text, which the caller passes in), so the tests check exact bytes.
#pragma once

#include <ctime>
#include <string>
#include <string_view>

#include "ledgerline.h"
#include "pdf_job.h"

namespace norvik::pdf {

// The header is built in a budget of this many bytes; it never holds more than one less.
constexpr size_t kHeaderBudget = 10240;
// Longest header line with its line feed (a 256-byte line with its NUL). A value that
// would make its line longer is cut at the start of a UTF-8 character.
constexpr size_t kHeaderLineMax = 255;

// Appends `piece` to `header` when it fits the budget (its size is less than the budget less
// what the header holds); otherwise writes "WARNING: Header too long" to standard error and
// appends nothing. Returns the number of bytes appended.
size_t header_append(std::string& header, std::string_view piece);

// The local time `when` as the job name's date text, "%y%m%d %H%M%S" (13 characters).
std::string pdf_job_date(time_t when);

// The "@PJL JOB NAME=" line: the custom job name or the title, cut by its rule (79
// bytes less the date and a space; a name of up to 77 bytes, or 64 with the date, stays
// whole; never inside a UTF-8 character), then the date text when job date is on.
std::string pdf_job_name_line(const PdfJob& job, const std::string& date);

// The whole PJL header, from the UEL to "@PJL ENTER LANGUAGE=PDF", in the device's order.
// `date` is the text of pdf_job_date(); it is used only when job date is on.
std::string pdf_build_header(const PdfJob& job, const std::string& date);

// The PJL end of job: UEL, "@PJL", "@PJL EOJ", UEL (no line feed after the last).
std::string pdf_end_of_job();

// The job trailer for the Ledgerline print-management server: a line feed, then the Knpm,
// Colormode and Duplex device comments, from the record after the Ledgerline check. The
// values are literal text, cleaned so that they cannot end the comment.
std::string pdf_job_trailer(const PdfJob& job);

// Everything written after the PDF bytes: the end of job, and the trailer when the Ledgerline
// connection is enabled.
std::string pdf_job_end(const PdfJob& job, const LedgerlineSettings& ledgerline);

// The copy of the header for standard error: one "DEBUG: " line per header line, login
// values, passwords and hold keys masked, the escape byte shown as "<ESC>".
std::string pdf_header_log_copy(std::string_view header);

}  // namespace norvik::pdf
