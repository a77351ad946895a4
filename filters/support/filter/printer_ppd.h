// The printer's PPD for one job: from the PPD environment variable when the scheduler set it,
// else fetched from the CUPS server by queue name (that temporary copy is deleted as soon as it
// has been read). Lookups return small value types; a missing PPD finds nothing.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "option_list.h"

struct ppd_file_s;

namespace norvik {

struct PaperMargins {
  double left = 0, bottom = 0, right = 0, top = 0;
};

// A page size of the PPD in points: the sheet and its imageable area (from the lower left).
struct PaperSize {
  double width = 0, length = 0;
  double left = 0, bottom = 0, right = 0, top = 0;
};

struct PpdChoice {
  std::string name;  // the choice keyword, e.g. "DuplexTumble"
  std::string code;  // its PostScript or PJL code
};

// A UI constraint: the first option and choice exclude the second (a choice may be empty).
struct PpdConstraint {
  std::string option1, choice1, option2, choice2;
};

class PrinterPpd {
 public:
  PrinterPpd() = default;
  ~PrinterPpd();
  PrinterPpd(const PrinterPpd&) = delete;
  PrinterPpd& operator=(const PrinterPpd&) = delete;

  // Opens the job's PPD: $PPD when set and not empty, else the scheduler's copy for `printer`.
  bool open_for_job(const std::string& printer);
  // Opens a PPD file directly; the file is not deleted.
  bool open_file(const std::string& path);
  bool is_open() const { return ppd_ != nullptr; }

  // Marks the PPD defaults, then the given job options.
  void mark(const OptionList& options);
  // Marks one choice (as a policy change of the job does); true when marking it left the PPD
  // with a UI-constraint conflict. Without a PPD nothing is marked and the answer is false.
  bool mark_option(const char* keyword, const char* choice);

  // The choice of `keyword` at `index` in file order.
  std::optional<PpdChoice> choice_at(const char* keyword, int index) const;
  int choice_count(const char* keyword) const;
  // The PPD's own default choice of `keyword` (the *Default line), whatever was marked.
  std::optional<std::string> default_choice(const char* keyword) const;
  // The marked choice of `keyword` (after mark()).
  std::optional<std::string> marked_choice(const char* keyword) const;
  // The value of the first attribute `name` (with the given specifier when not empty).
  std::optional<std::string> attribute(const char* name, const char* spec = "") const;
  // Every option of every option group (not of sub-groups) with the PPD's own default choice
  // (its *Default line, whatever was marked since), in the PPD's order.
  std::vector<std::pair<std::string, std::string>> group_option_defaults() const;
  // The *ModelName value, or empty.
  std::string model_name() const;
  std::vector<PpdConstraint> constraints() const;

  // True when an attribute `name` (e.g. "SFPFlag") comes before the first attribute `stop`
  // (e.g. "cupsFilter") in file order; only its presence counts, not its value.
  bool has_attribute_before(const char* name, const char* stop) const;
  // Keyword and default choice of every option of the top-level groups (subgroups left out).
  std::vector<std::pair<std::string, std::string>> top_level_defaults() const;
  // The top margin (length minus the imageable top) of the first page size listed, in points.
  std::optional<double> first_size_top_margin() const;
  // The margins the printer cannot print on, in points (left, bottom, right, top): those the PPD
  // gives for custom sizes (*HWMargins), else those of the first page size listed.
  std::optional<PaperMargins> sheet_margins() const;
  // The page size `name` (a PageSize choice) with its imageable area.
  std::optional<PaperSize> paper_size(const char* name) const;

 private:
  ppd_file_s* ppd_ = nullptr;
};

}  // namespace norvik
