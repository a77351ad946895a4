// Colour and monochrome adjustment: colour values travel to the printer as PJL settings;
// monochrome brightness and contrast are applied by this filter as a PostScript transfer
// function built on the base dictionary VPDLBASE that monochrome jobs carry.
#pragma once

#include <string>

#include "option_list.h"
#include "output.h"
#include "ps_job.h"

namespace norvik::ps {

// The PJL adjustment commands of the job start: the RGB levels when `CaColorSpace` is "1",
// otherwise hue, saturation, lightness and contrast of an adjusted colour job. Only values
// whose size exceeds 0.005 are sent.
void write_colour_commands(const PsJob& job, const OptionList& options, Output& out);

// The monochrome transfer block (brightness and contrast as a transfer function installed in
// a guarded feature block), or an empty text when the job needs none.
std::string prepare_gamma_block(const PsJob& job);

// The procedure resource that defines VPDLBASE, written in front of the prolog of every
// monochrome job.
extern const char kVpdlBaseResource[];

// True when a monochrome job asks for a brightness or contrast change.
inline bool mono_adjusted(const PsJob& job) {
  return !job.colour && (job.mono_brightness != 0 || job.mono_contrast != 0);
}

}  // namespace norvik::ps
