// A job's IPP attributes as the filter cores read them: the option text of a CUPS job, with the
// PPD's option keywords and choices (PageSize=A4 Duplex=DuplexNoTumble ...). One function, so the
// raster and PDF drivers map every attribute the same way.
#pragma once

#include <string>

#include "model_capabilities.h"

namespace norvik::app {

// The job attributes that have a PPD option behind them, as PAPPL hands them to a driver (empty
// or zero when the job did not set them and the printer has no default).
struct IppJobAttributes {
  std::string media;        // PWG size name, e.g. "iso_a4_210x297mm"
  std::string source;       // media-source, e.g. "tray-1"
  std::string type;         // media-type, e.g. "stationery"
  std::string sides;        // "one-sided", "two-sided-long-edge", "two-sided-short-edge"
  std::string color_mode;   // print-color-mode: "color", "monochrome", "bi-level", "auto", ...
  int resolution = 0;       // printer-resolution (from print-quality when not given), dpi
  bool staple = false;      // finishings staple
  bool punch = false;       // finishings punch
  std::string fold;         // vendor attribute: "none", "bi-fold", "tri-fold"
  std::string booklet;      // vendor attribute: "none", "left", "right"
  std::string eco_print;    // vendor attribute: "on", "off"
  std::string account_id;   // job-account-id
  std::string password;     // job-password (private print access code)
};

// The option text for the filter cores. Values the model does not offer are left out (the
// PPD's default applies); texts that come from the client stay one value (quoted_option_value).
std::string job_option_text(const IppJobAttributes& job, const ModelCapabilities& model);

// The finishings values that name the model's finisher choices in full, beside PAPPL's plain
// staple (4) and punch (5): CUPS makes a driverless queue's staple and punch options only from
// these (staple-top-left, punch-dual-left, ...), and sends them for `-o finishings=N`. Staple
// Front is the top left corner; the punch value follows the model's punch choice (2, 3 or 4
// holes on the left). 0 when the model has no such finisher.
int staple_finishing(const ModelCapabilities& model);
int punch_finishing(const ModelCapabilities& model);

// The length of a private-print access code, as the Print Panel takes it: exactly this many
// digits.
constexpr int kAccessCodeLength = 4;

// True when `code` (a job-password from an IPP client) is an access code the model takes:
// kAccessCodeLength ASCII digits, nothing else.
bool valid_access_code(const std::string& code);

// A client's text as one value of an option text: as it is when it is one plain word (letters,
// digits, ".", "_", "-"), else quoted with its quotes and backslashes escaped.
std::string quoted_option_value(const std::string& value);

}  // namespace norvik::app
