/*
 * Turns a job's IPP attributes into the space-separated keyword=value text the filter cores read,
 * using the model's capabilities both to map IPP names to PPD choices and to leave out anything
 * the model lacks. add() skips empty values, so an attribute with no PPD match simply disappears
 * from the text. The file also gives the full finishings values for the model's finisher, checks
 * access codes and quotes client text.
 */
#include "job_options.h"

#include <cups/ipp.h>

#include <algorithm>

namespace norvik::app {

namespace {

// For example, adding Duplex with None to "PageSize=A4" gives "PageSize=A4 Duplex=None".
void add(std::string& text, const char* keyword, const std::string& value) {
  if (value.empty()) return;
  if (!text.empty()) text += ' ';
  text += keyword;
  text += '=';
  text += value;
}

bool is_monochrome(const std::string& mode) {
  return mode == "monochrome" || mode == "bi-level" || mode == "auto-monochrome" || mode == "process-monochrome";
}

}  // namespace

// Only the top-left staple is named; a model without a stapler gives 0.
int staple_finishing(const ModelCapabilities& model) { return model.staple ? IPP_FINISHINGS_STAPLE_TOP_LEFT : 0; }

int punch_finishing(const ModelCapabilities& model) {
  // Matches on the start of the model's PPD punch choice: one beginning with "2Hole" gives
  // dual-left, and any other choice, or none, gives 0.
  if (model.punch.rfind("2Hole", 0) == 0) return IPP_FINISHINGS_PUNCH_DUAL_LEFT;
  if (model.punch.rfind("3Hole", 0) == 0) return IPP_FINISHINGS_PUNCH_TRIPLE_LEFT;
  if (model.punch.rfind("4Hole", 0) == 0) return IPP_FINISHINGS_PUNCH_QUAD_LEFT;
  return 0;
}

bool valid_access_code(const std::string& code) {
  // For example, "0420" passes, while "042" and "04a0" fail.
  return code.size() == static_cast<size_t>(kAccessCodeLength) &&
         code.find_first_not_of("0123456789") == std::string::npos;
}

std::string quoted_option_value(const std::string& value) {
  // Plain words stay as they are (the raster core reads some options from the raw text, where
  // quotes would become part of the value).
  if (!value.empty() && value.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789._-") ==
                            std::string::npos)
    return value;
  // For example, ab"c becomes "ab\"c", and an empty value becomes a pair of quotes.
  std::string out = "\"";
  for (char c : value) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + '"';
}

std::string job_option_text(const IppJobAttributes& job, const ModelCapabilities& model) {
  std::string text;
  add(text, "PageSize", ppd_name_of(model.media, job.media));
  add(text, "InputSlot", ppd_name_of(model.sources, job.source));
  add(text, "MediaType", ppd_name_of(model.types, job.type));
  if (model.duplex) {
    // A sides value other than these three adds no Duplex, so the PPD default applies.
    if (job.sides == "one-sided") add(text, "Duplex", "None");
    else if (job.sides == "two-sided-long-edge") add(text, "Duplex", "DuplexNoTumble");
    else if (job.sides == "two-sided-short-edge") add(text, "Duplex", "DuplexTumble");
  }
  if (model.colour) {
    // "auto" and any other mode add no ColorModel.
    if (job.color_mode == "color") add(text, "ColorModel", model.colour_choice);
    else if (is_monochrome(job.color_mode)) add(text, "ColorModel", model.grey_choice);
  }
  // A resolution the model does not list, including 0, is left out; a listed 600 gives
  // Resolution=600dpi.
  if (std::find(model.resolutions.begin(), model.resolutions.end(), job.resolution) != model.resolutions.end())
    add(text, "Resolution", std::to_string(job.resolution) + "dpi");
  if (model.staple && job.staple) add(text, "Stpl", "Front");
  // Unlike staple, this has no model flag check; a model with no punch choice gives an empty
  // value, which add() drops.
  if (job.punch) add(text, "Pnch", model.punch);
  if (model.fold) {
    if (job.fold == "bi-fold") add(text, "FldA", "Bifold");
    else if (job.fold == "tri-fold") add(text, "FldA", "Trifold");
  }
  if (model.booklet) {
    if (job.booklet == "left") add(text, "KCBooklet", "Left");
    else if (job.booklet == "right") add(text, "KCBooklet", "Right");
  }
  if (model.eco_print) {
    if (job.eco_print == "on") add(text, "Ecop", "On");
    else if (job.eco_print == "off") add(text, "Ecop", "Off");
  }
  // The accounting code as the panel sends it (MG and the code); private print with its code on
  // the raster models (the PDF core takes private print from its job record, see pdf_driver).
  if (!job.account_id.empty()) add(text, "KmManagment", quoted_option_value("MG" + job.account_id));
  // A code that fails valid_access_code is left out without notice, and the PDF models never get
  // private print here.
  if (model.private_print && !model.pdf && valid_access_code(job.password)) {
    add(text, "KCCollate1", "PrivatePrint");
    add(text, "AccessCodeValue", quoted_option_value(job.password));
  }
  return text;
}

}  // namespace norvik::app
