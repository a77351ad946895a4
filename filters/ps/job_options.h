// Collection of the job record from the job options, the pre-scan of the document and the
// user's printer configuration file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "job_args.h"
#include "line_reader.h"
#include "option_list.h"
#include "dsc_nesting.h"
#include "ps_job.h"
#include "user_config.h"

namespace norvik::ps {

// Removes each escaping backslash; the character after it is copied unchanged, and so is the
// character after that one (so of two escaped characters in a row the second keeps its backslash).
std::string ps_unescape(std::string_view text);

struct PrescanResult {
  int page_count = 0;
  int first_page_label = 0;
  int page_comments = 0;  // "%%Page:" comments of the document itself (embedded documents not counted)
  // The features the document selects ("%%BeginFeature: *Keyword Choice"), in document order.
  std::vector<std::pair<std::string, std::string>> features;
};

// Looks at the document from the setup section to "%%EOF": collects every feature the document
// selects, takes the page count from the last "%%Pages:" line and the label of the page with
// ordinal 1. Only whole lines count; a carriage return before the line feed is part of the line
// end. Fed one line at a time, so the document can be scanned while it is being spooled.
class Prescanner {
 public:
  // `offset` is where the line begins in the input (see DscNesting).
  void feed(std::string_view line, bool whole = true, uint64_t offset = UINT64_MAX);
  // Embedded documents that never close, from a first pass over the document.
  void ignore(const std::vector<uint64_t>* unclosed) { nesting_.ignore(unclosed); }
  const PrescanResult& result() const { return result_; }

 private:
  enum class Where { BeforeSetup, Scanning, Done };
  PrescanResult result_;
  DscNesting nesting_;
  Where where_ = Where::BeforeSetup;
};

// The same over a whole document.
PrescanResult ps_prescan(LineReader& document);

// The options the job record is collected from: the job options, plus each document feature
// whose keyword they do not name (the first choice of a keyword counts).
OptionList effective_options(const OptionList& job_options, const PrescanResult& prescan);

// Fills the job record from the effective options and the job arguments.
PsJob ps_collect_options(const OptionList& options, const JobArgs& args);

// The text of `key` in the raw option text ("key=Custom.text" or "key=text"), up to the first
// unescaped space, at most capacity − 1 characters.
std::string read_raw_watermark_text(std::string_view options_text, std::string_view key, size_t capacity);

// Applies the printer configuration file of the job's user; only for a local account.
void ps_apply_user_config(PsJob& job, const JobArgs& args, const UserConfig& config);

// The user box number of the configuration: box numbers are digits only, since the number is
// written into a PostScript array; anything else gives nothing.
std::optional<std::string> user_box(const UserConfig& config);

// When the watermark is on and the marker file /tmp/<job-id>_<title> exists, the watermark is
// switched off for this job and the marker removed. A title or job id with "/" builds no path,
// and only a regular file is ever removed.
void apply_watermark_marker(PsJob& job, const JobArgs& args);

}  // namespace norvik::ps
