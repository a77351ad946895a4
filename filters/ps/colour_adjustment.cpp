/*
 * Turns the job's adjustment values into printer commands. write_colour_commands writes PJL SET
 * lines, and prepare_gamma_block renders monochrome brightness and contrast as a PostScript
 * transfer block, which write_document stores in doc.gamma_block for later stages. Both read only
 * the PsJob and options, so they can run before any document line is read.
 */
#include "colour_adjustment.h"

#include <cmath>
#include <cstring>

namespace norvik::ps {

namespace {

// Values within 0.005 of zero count as unchanged: 0.004 is not sent, -0.006 is.
bool significant(float value) { return std::fabs(value) > 0.005f; }

void write_if_significant(Output& out, const char* format, float value) {
  if (significant(value)) out.format(format, static_cast<double>(value));
}

}  // namespace

void write_colour_commands(const PsJob& job, const OptionList& options, Output& out) {
  const char* space = options.get("CaColorSpace");
  // The RGB level path returns before the colour and adjustment checks, so its lines go out for
  // any job with this option.
  if (space && strcmp(space, "1") == 0) {
    write_if_significant(out, "@PJL SET KRGBLEVELR=%f\n", job.level_red);
    write_if_significant(out, "@PJL SET KRGBLEVELG=%f\n", job.level_green);
    write_if_significant(out, "@PJL SET KRGBLEVELB=%f\n", job.level_blue);
    return;
  }
  if (!job.colour || !job.adjustment_on) return;
  // A nonzero hue master takes the place of all six per-hue values.
  if (significant(job.hue_master)) {
    out.format("@PJL SET KHUE=%f\n", static_cast<double>(job.hue_master));
  } else {
    write_if_significant(out, "@PJL SET KHUER=%f\n", job.hue_red);
    write_if_significant(out, "@PJL SET KHUEY=%f\n", job.hue_yellow);
    write_if_significant(out, "@PJL SET KHUEG=%f\n", job.hue_green);
    write_if_significant(out, "@PJL SET KHUEC=%f\n", job.hue_cyan);
    write_if_significant(out, "@PJL SET KHUEB=%f\n", job.hue_blue);
    write_if_significant(out, "@PJL SET KHUEM=%f\n", job.hue_magenta);
  }
  write_if_significant(out, "@PJL SET KSATURATION=%f\n", job.saturation);
  write_if_significant(out, "@PJL SET KLIGHTNESS=%f\n", job.colour_brightness);
  write_if_significant(out, "@PJL SET KCONTRAST=%f\n", job.colour_contrast);
}

// The transfer function maps a grey value v to clamp(clamp((v - 0.5) * c + 0.5) + b): c the
// contrast factor, b the brightness offset. It runs after the base transfer function that
// SETTRANSFER keeps, so the block can run again after every page-device change without
// compounding.
std::string prepare_gamma_block(const PsJob& job) {
  if (!job.adjustment_on || !mono_adjusted(job)) return "";
  const int b_value = job.mono_brightness, k = job.mono_contrast;
  // The factor rises with k: k = 0 gives 1.0, k = 50 gives 1.4375, k = 100 gives 2.0 and k = -100
  // gives 0.5.
  const float c = static_cast<float>(2.5e-05 * k * k + 0.0075 * k + 1.0);
  // A brightness of 100 becomes an offset of 0.5, and one of -40 becomes -0.2.
  const float b = static_cast<float>(0.005 * b_value);
  char block[512];
  snprintf(block, sizeof block,
           "VPDLBASE begin\n[{\n%%%%BeginFeature: *GammaCorrection: (Brightness %d Contrast %d)\n BF{\n {0.5 sub %0.4f mul 0.5 a @ 0 lt {pop 0}if @ 1 gt {pop 1}if %0.4f a @ 0 lt {pop 0}if @ 1 gt {pop "
           "1}if} SETTRANSFER\n}EF\n%%%%EndFeature\n} stopped cleartomark\nend\nVPDLBASE /PageSV save "
           "put\nVPDLBASE /PageDevice currentpagedevice put",
           b_value, k, static_cast<double>(c), static_cast<double>(b));
  return block;
}

}  // namespace norvik::ps
