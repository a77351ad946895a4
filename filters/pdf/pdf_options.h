// Filling the PDF job record: the keyword table that every source goes
// through, the PPD defaults, the job's option text and the user's printer configuration file.
// All are pure functions over the record, so the tests run them on memory values.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "job_args.h"
#include "ledgerline.h"
#include "pdf_job.h"
#include "user_config.h"

namespace norvik::pdf {

// A new record with its initial values and the job arguments: the title (cut to
// kJobTextMax), the user, the PPD's model name and the copies (the argument's leading decimal
// digits; none give 0).
PdfJob pdf_job_new(const JobArgs& args, const std::string& model_name);

// Applies one keyword/value pair through the keyword table. Keywords are compared
// exactly; a keyword outside the table, or a value the keyword does not list, changes nothing.
void pdf_apply_option(PdfJob& job, std::string_view keyword, std::string_view value);

// Applies the PPD's own default choice of each option, in the PPD's order
// (PrinterPpd::group_option_defaults()).
void pdf_apply_ppd_defaults(PdfJob& job, const std::vector<std::pair<std::string, std::string>>& defaults);

// Parses the job's option text with CUPS's option parser (quotes and backslash escapes as the
// scheduler writes them) and applies each pair in the text's order. Keyword and value are
// each cut to 63 bytes (at a UTF-8 character start). A bare token is the keyword with "True",
// "no" and a keyword is the keyword with "False".
void pdf_parse_options(PdfJob& job, const std::string& options_text);

// Applies the job keys of the user's printer configuration file, which override the PPD and
// the options: KCCollate1 (JobStorage, Custom1, Custom2), AccessCode, CustomBox,
// CustomBoxPassword, UserLoginName, UserLoginPass (stored values, decrypted), CustomAccountID,
// EMailNotification ("off" and "False" mean no notice), CustomJobName.
void pdf_read_user_config(PdfJob& job, const UserConfig& config);

// Whether CUPS has already laid out several pages per sheet: its pdftopdf does so for every
// document it prepares, that is for every job whose document type (CONTENT_TYPE) is not
// already the prepared PDF this filter takes. Then the printer must print one page per sheet,
// or a 2-up job would come out 4-up. Without the variable (a run by hand) the printer lays out.
bool pages_laid_out_by_cups(const char* content_type);

// Whether the job's paper can only be printed one-sided (the PDF filter's question for the
// duplex rule of the Ledgerline check): media type transparency, labels, cardstock,
// vellum, envelope or coated, or page size A6, ISO B5, B6 or an envelope.
bool pdf_job_on_special_media(const PdfJob& job);

// Takes the driver-access credentials of a Ledgerline policy into the record (step 2 of the
// Ledgerline check); the Ledgerline client calls it once it has a policy.
void pdf_take_ledgerline_policy(PdfJob& job, const LedgerlineSettings& settings, const LedgerlinePolicy& policy);

}  // namespace norvik::pdf
