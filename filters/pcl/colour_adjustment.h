// The colour adjustment of the Print Panel, passed to the device as PJL variables.
#pragma once

#include <string>
#include <string_view>

namespace norvik::pcl {

// The PJL lines for the colour adjustment options of the raw option text: CaColorSpace 0 for
// hue, saturation, lightness and contrast (the master hue excludes all the others), 1 for the
// red, green and blue levels; a value is sent when its size is above 0.005. `note` receives the
// line for standard error ("HSL detected", "CB detected" or "No color adjustment").
std::string colour_adjustment_pjl(std::string_view raw_options, std::string* note);

}  // namespace norvik::pcl
