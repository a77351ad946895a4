// The watermark drawn by PostScript alone: parameter definitions and the two drawing
// procedures written in front of the prolog, and the page-end hooks that call them.
#pragma once

#include <string>
#include <string_view>

namespace norvik::ps {

// The parameters with their neutral defaults (the PPD's watermark code in the setup section
// sets the real ones) and the drawing procedures DrawOverlay and DrawWatermark.
std::string watermark_definitions(std::string_view custom_text);

// The custom text as the inside of a PostScript string for a font with the ISO Latin-1
// encoding: UTF-8 characters up to U+00FF become their Latin-1 byte (written as an octal
// escape), others a question mark; bytes that are not UTF-8 are taken as Latin-1 already;
// "\", "(" and ")" are escaped and control characters dropped, so the string cannot end early.
std::string watermark_string_text(std::string_view text);

// Written after the definitions, ahead of the document's prolog: showpage becomes a procedure in
// the global dictionary that runs the system's showpage. A prolog that binds its procedures
// (Ghostscript's ps2write output, which CUPS makes from PDF jobs, ends its pages from a bound
// procedure) then keeps the name showpage instead of the operator, so the showpage hook placed
// at the end of the prolog still draws the mark on its pages.
extern const char kLateBoundShowpage[];

// The showpage hook: ESPshowpage and a global showpage that draw the mark first.
extern const char kShowpageHook[];

// What every hook runs to draw the mark.
constexpr const char* kDrawMark = "WMTRANSPARENT {DrawWatermark}{DrawOverlay}ifelse";

}  // namespace norvik::ps
