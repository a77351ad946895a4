// libFuzzer target: norfilter's whole job, run_norfilter() as the program runs it, over
// arbitrary input. The first bytes choose job options (duplex, colour, covers, inserts,
// interleaving, input slot, rotation, accounting number), so the setup rules are all reached;
// the rest is the document.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "norfilter.h"

using namespace norvik;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  static const bool ppd_set = setenv("PPD", NORVIK_FUZZ_PPD, 1) == 0;
  (void)ppd_set;
  const uint8_t a = data[0], b = data[1];

  static const char* const kDuplex[] = {"", "Duplex=None ", "Duplex=DuplexTumble ", "Duplex=DuplexNoTumble "};
  std::string options = kDuplex[a & 3];
  if (a & 4) options += "ColorModel=CMYK ";
  if (a & 8) options += "KmCoverModeValue=3 ";
  if (a & 16) options += "Pins=On KmPageinsertValue=0 KmPageinsertNums=2,5,9 ";
  if (a & 32) options += "KmIntLvValue=1 ";
  if (a & 64) options += "InputSlot=Tray1 ";
  if (a & 128) options += "Rot=7 AccessCodeValue=1 ";
  if (b & 1) options += "Wren=True Wtxt=Custom.Secret ";
  if (b & 2) options += "KmManagment=Custom.1234 ";

  int input = memfd_create("document", 0);
  int output = open("/dev/null", O_WRONLY);
  if (input < 0 || output < 0) abort();
  size_t done = 2;
  while (done < size) {
    ssize_t n = write(input, data + done, size - done);
    if (n <= 0) abort();
    done += static_cast<size_t>(n);
  }
  lseek(input, 0, SEEK_SET);

  JobArgs args{"FuzzPrinter", "1", "no-such-user-fuzz", "Fuzz title", "1", options};
  ps::run_norfilter(args, input, output);
  close(input);
  close(output);
  return 0;
}
