// libFuzzer target: norfilter_pcl's whole job, run_norfilter_pcl() as the program runs it, over
// arbitrary raster input: the raster reader, the page layout and set-up, the dither, the plane
// split and the compressors. The first byte chooses job options (duplex, rotation, booklet,
// finishing, colour adjustment); the rest is the raster stream. Short rows and pages keep the
// runs fast: inputs that start with the sync word reach the page code at once.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "norfilter_pcl.h"

using namespace norvik;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  static const bool ppd_set = setenv("PPD", NORVIK_FUZZ_PPD, 1) == 0;
  (void)ppd_set;
  const uint8_t a = data[0];

  static const char* const kDuplex[] = {"", "Duplex=None ", "Duplex=DuplexTumble ", "Duplex=DuplexNoTumble "};
  std::string options = kDuplex[a & 3];
  if (a & 4) options += "Rotate=On ";
  if (a & 8) options += "KCBooklet=Left ";
  if (a & 16) options += "Stpl=Front Pnch=2Hole Scnt=Each3 ";
  if (a & 32) options += "CaColorSpace=0 CaHr=4.5 ";
  if (a & 64) options += "Coll=True JobDate=true ";
  if (a & 128) options += "KmUserLoginIDValue=00112233445566778899aabbccddeeff ";

  int input = memfd_create("raster", 0);
  int output = open("/dev/null", O_WRONLY);
  if (input < 0 || output < 0) abort();
  size_t done = 1;
  while (done < size) {
    ssize_t n = write(input, data + done, size - done);
    if (n <= 0) abort();
    done += static_cast<size_t>(n);
  }
  lseek(input, 0, SEEK_SET);
  JobArgs args{"FuzzQueue", "1", "nobody-fuzz", "Fuzz", "1", options};
  pcl::run_norfilter_pcl(args, input, output);
  close(input);
  close(output);
  return 0;
}
