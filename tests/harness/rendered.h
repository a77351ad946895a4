// Pages as Ghostscript renders them: the PostScript of a printer job (its PJL stripped)
// rendered in grey at 20 dpi, one side per page, and what the tests read from each side.
#pragma once

#include <string>
#include <vector>

namespace harness {

// One rendered side: size in pixels and grey values (0 black, 255 white).
struct Side {
  int width = 0, height = 0;
  std::string pixels;
  // Dark pixels in a box given in hundredths of the side.
  int dark(int x0, int y0, int x1, int y1) const;
  int dark() const { return dark(0, 0, 100, 100); }
  double mean() const;
};

// The PostScript of a printer job: from "%!PS-Adobe" to the end.
std::string postscriptOf(const std::string& job);

// Renders PostScript at 20 dpi; a Ghostscript failure or error message is put in `problem`
// (left empty when rendering went cleanly).
std::vector<Side> renderPostScript(const std::string& postscript, std::string* problem);

// Each side as medium and content: D document paper, C cover, I inserted sheet, T backing
// sheet (told by the grey square a test PPD's media draw in the lower left corner: 0.25,
// 0.5, 0.75), then P printed or B blank (outside the square); sides separated by blanks.
std::string sideSequence(const std::vector<Side>& sides);

// The grey of the fixtures' mid-grey patch (0.5, centred at 300 x 400 points) on a side.
int patchGrey(const Side& side);

}  // namespace harness
