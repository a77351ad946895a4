/*
 * Setup-stage handlers that replace or capture the document's feature blocks. A rewrite writes its
 * own "%%BeginFeature:" line and code, then reads past the document's body with take_feature_body,
 * so the block's "%%EndFeature" becomes the current line for the stage to copy. Where no
 * replacement applies, the document's lines are copied or written back instead. capture_input_slot
 * and rewrite_media_type store texts in doc.found for cover and insert sheets, cut to
 * kMediaTextMax bytes.
 */
#include "feature_rules.h"

namespace norvik::ps {

namespace {

constexpr size_t kMediaTextMax = 5119;

// Writes the feature comment and code of the PPD choice at `index` of `keyword` in place of
// the document's block (labelled with `label`); a PPD without that choice leaves the block as
// the document has it.
void replace_with_choice(DocumentState& doc, const char* keyword, const char* label, int index) {
  auto choice = doc.ctx.ppd.choice_at(keyword, index);
  if (!choice) {
    // Only the "%%BeginFeature:" line is copied here; the rest of the block stays in the input for
    // the stage.
    doc.copy_and_read();
    return;
  }
  doc.out.format("%%%%BeginFeature: *%s %s\n%s\n", label, choice->name.c_str(), choice->code.c_str());
  doc.read();
  doc.take_feature_body(nullptr);
}

std::string cut(std::string text) {
  if (text.size() > kMediaTextMax) text.resize(kMediaTextMax);
  return text;
}

}  // namespace

void capture_input_slot(DocumentState& doc) {
  const PsJob& job = doc.job();
  doc.copy_and_read();
  if (doc.at_end) return;
  std::string code = doc.line;
  doc.copy_and_read();
  // A code line without the page-device dictionary continues on the next line.
  if (code.size() > 2 && code.find("<<") == std::string::npos && !doc.at_end) {
    if (doc.line.find("<<") != std::string::npos) code += doc.line;
    else code.clear();
  }
  doc.found.input_slot_code = cut(code);
  std::string media = "\n<</ManualFeed false /MediaType (None) /DeferredMediaSelection true >> setpagedevice\n" +
                      doc.found.input_slot_code + "\n";
  // Monochrome jobs with a brightness or contrast value also get the gamma block, so extra sheets
  // print with the same transfer function.
  if (!job.colour && (job.mono_brightness != 0 || job.mono_contrast != 0)) media += doc.gamma_block + "\n";
  doc.found.media_setup = cut(media);
}

void rewrite_duplex(DocumentState& doc) {
  static const char* const kBlocks[] = {
      "%%BeginFeature: *Duplex None\nstatusdict begin false setduplexmode false settumble end\n",
      "%%BeginFeature: *Duplex DuplexTumble\nstatusdict begin true setduplexmode true settumble end\n",
      "%%BeginFeature: *Duplex DuplexNoTumble\nstatusdict begin true setduplexmode false settumble end\n",
  };
  int mode = doc.job().duplex_mode;
  // Mode 1 picks DuplexTumble and 2 picks DuplexNoTumble; any other value picks the None block.
  doc.out.write(kBlocks[mode == 1 || mode == 2 ? mode : 0]);
  doc.read();
  doc.take_feature_body(nullptr);
}

void rewrite_eco_mode(DocumentState& doc) {
  doc.read();
  std::string code;
  doc.take_feature_body(&code);
  // The document's body is kept under a None label when it already turns EconoMode on or the job
  // does not force it.
  if (code.find("EconoMode true") != std::string::npos || !doc.job().eco_forced) {
    doc.out.write("%%BeginFeature: *Ecop None\n" + code);
    return;
  }
  // A PPD with six Ecop choices gets its fourth (Level3); any other gets its second (On).
  const bool six_levels = doc.ctx.ppd.choice_count("Ecop") == 6;
  auto choice = doc.ctx.ppd.choice_at("Ecop", six_levels ? 3 : 1);
  if (!choice) {
    doc.out.write("%%BeginFeature: *Ecop None\n" + code);
    return;
  }
  doc.out.format("%%%%BeginFeature: *Ecop %s\n%s\n", six_levels ? "Level3" : "On", choice->code.c_str());
}

void rewrite_colour_model(DocumentState& doc) {
  replace_with_choice(doc, "ColorModel", "ColorModel", doc.job().colour ? 0 : 1);
}

void rewrite_gloss_mode(DocumentState& doc) { replace_with_choice(doc, "KCGlossmode", "Glossmode", 0); }

void rewrite_media_type(DocumentState& doc) {
  if (doc.job().duplex_conflict) {
    replace_with_choice(doc, "MediaType", "MediaType", 0);
    return;
  }
  // Without a duplex conflict the block is copied as it is, and the media setup stored before is
  // replaced by a single space.
  doc.found.media_setup = " ";
  doc.copy_and_read();
}

}  // namespace norvik::ps
