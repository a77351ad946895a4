/*
 * Turns a printer job's PostScript into grey pixel pages with Ghostscript and measures them.
 * postscriptOf cuts the PostScript out of the job, and renderPostScript feeds it to gs, which
 * writes one raw PGM file per page into a temporary directory; each file's header is parsed into a
 * Side. sideSequence and patchGrey then sample fixed spots whose pixel coordinates assume the 20
 * dpi that renderPostScript passes to gs.
 */
#include "rendered.h"

#include <dirent.h>

#include <algorithm>
#include <regex>

#include "harness.h"

namespace harness {

// Box edges are percentages cut down by integer division: with width 170, x0=50 and x1=100 give
// columns 85 to 169. A pixel below grey 200 counts as dark.
int Side::dark(int x0, int y0, int x1, int y1) const {
  int n = 0;
  for (int y = height * y0 / 100; y < height * y1 / 100; y++)
    for (int x = width * x0 / 100; x < width * x1 / 100; x++)
      if (static_cast<unsigned char>(pixels[static_cast<size_t>(y) * width + x]) < 200) n++;
  return n;
}

double Side::mean() const {
  double sum = 0;
  for (unsigned char c : pixels) sum += c;
  // An empty side yields 0 rather than dividing by zero.
  return pixels.empty() ? 0 : sum / pixels.size();
}

std::string postscriptOf(const std::string& job) {
  size_t begin = job.find("%!PS-Adobe");
  size_t end = job.rfind("%%EOF");
  if (begin == std::string::npos) return "";
  // end + 6 keeps the five characters of "%%EOF" and the newline after it (substr clamps if
  // nothing follows); with no "%%EOF" the rest of the job is kept.
  return job.substr(begin, end == std::string::npos ? std::string::npos : end + 6 - begin);
}

std::vector<Side> renderPostScript(const std::string& postscript, std::string* problem) {
  problem->clear();
  TempDir dir("norvik-render");
  auto gs = runProgram({"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=pgmraw", "-r20",
                        "-sOutputFile=" + dir.file("p%04d.pgm"), "-"},
                       postscript);
  // "Error" in either stream counts as a problem even with status 0; the pages are still read so
  // the caller sees what did render.
  if (gs.status != 0 || gs.out.find("Error") != std::string::npos || gs.err.find("Error") != std::string::npos)
    *problem = "gs status " + std::to_string(gs.status) + ": " + gs.out + gs.err;
  std::vector<std::string> names;
  if (DIR* d = opendir(dir.path().c_str())) {
    while (dirent* e = readdir(d))
      if (e->d_name[0] == 'p') names.push_back(e->d_name);
    closedir(d);
  }
  // The %04d zero padding makes name order equal page order.
  std::sort(names.begin(), names.end());
  std::vector<Side> sides;
  for (const auto& name : names) {
    std::string data = readFile(dir.file(name));
    std::smatch m;
    std::regex header("^P5\\s+(?:#[^\\n]*\\n\\s*)*(\\d+)\\s+(\\d+)\\s+\\d+\\s");
    if (!std::regex_search(data, m, header)) {
      *problem += "not a PGM page: " + name + "\n";
      continue;
    }
    Side side;
    side.width = std::stoi(m[1]);
    side.height = std::stoi(m[2]);
    side.pixels = data.substr(m.length(0));
    sides.push_back(side);
  }
  return sides;
}

std::string sideSequence(const std::vector<Side>& sides) {
  std::string text;
  for (const auto& s : sides) {
    // At 20 dpi, 70 points is 70*20/72 = 19 pixels.
    const int corner = 70 * 20 / 72;  // the lower left 70 points hold the medium's square
    // Samples 12 pixels in from the left edge and 12 up from the bottom row, inside the corner
    // square.
    const int grey = static_cast<unsigned char>(s.pixels[static_cast<size_t>(s.height - 1 - 12) * s.width + 12]);
    const char medium = grey < 96 ? 'C' : grey < 160 ? 'I' : grey < 224 ? 'T' : 'D';
    int content = 0;
    for (int y = 0; y < s.height; y++)
      for (int x = 0; x < s.width; x++)
        if ((x >= corner || y < s.height - corner) &&
            static_cast<unsigned char>(s.pixels[static_cast<size_t>(y) * s.width + x]) < 200)
          content++;
    if (!text.empty()) text += ' ';
    text += medium;
    // More than 20 dark pixels outside the square count as printed, so stray specks still read as
    // blank.
    text += content > 20 ? 'P' : 'B';
  }
  return text;
}

int patchGrey(const Side& s) {
  // 300 and 400 points are 83 and 111 pixels; y is counted up from the bottom row because
  // PostScript's origin is the lower left corner.
  const int x = 300 * 20 / 72, y = s.height - 1 - 400 * 20 / 72;
  return static_cast<unsigned char>(s.pixels[static_cast<size_t>(y) * s.width + x]);
}

}  // namespace harness
