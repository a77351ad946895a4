// libFuzzer target: norfilter's whole job, run_norfilter() as the program runs it, over
// arbitrary input. The first bytes choose job options (duplex, colour, covers, inserts,
// interleaving, input slot, rotation, accounting number, colour and monochrome adjustment), so
// the setup rules are all reached; one bit runs the job as the running account, which has a
// printer configuration file (covers, inserts, interleaving, accounting, job storage, e-mail
// notice, job name, watermark text), so the configuration paths are reached too. The rest is
// the document.
#include <fcntl.h>
#include <pwd.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "norfilter.h"
#include "system_settings.h"

using namespace norvik;

namespace {

constexpr const char* kPrinter = "FuzzPrinter";

// The running account, with a printer configuration file for kPrinter under the data root
// (made once, owned by the account and not writable by others, as the filters require).
const std::string& account_with_config() {
  static const std::string user = [] {
    const struct passwd* pw = getpwuid(geteuid());
    const std::string root = data_root();
    // The fuzz build writes under its own data root, never into the machine's.
    if (!pw || root.empty() || root == "/usr/share/norvik") {
      fprintf(stderr, "ps_document_fuzz: configure the build with its own NORVIK_DATA_ROOT\n");
      abort();
    }
    const std::string dir = root + "/" + pw->pw_name;
    for (size_t at = root.find('/', 1); at != std::string::npos; at = root.find('/', at + 1))
      mkdir(root.substr(0, at).c_str(), 0755);
    mkdir(root.c_str(), 0755);
    mkdir(dir.c_str(), 0700);
    chmod(dir.c_str(), 0700);
    static const char kConfig[] =
        "KmCoverModeValue=3\nKmCovermodeRadioButtonState=2\nKmIntLvValue=1\nKmPageinsertValue=1\n"
        "Pins=On\nKmPageinsertNums=2,3,5\nCustomAccountID=0042=Fuzz accounts\nAccessCode=1234\n"
        "PrivatePrint=True\nEMailNotification=fuzz@example.com\nCustomJobName=Fuzz (job) \\name\n"
        "CustomWatermarkSet=Fuzz mark\n";
    const std::string path = dir + "/" + kPrinter + ".cfg";
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, 0600);
    if (fd < 0 || write(fd, kConfig, sizeof kConfig - 1) != static_cast<ssize_t>(sizeof kConfig - 1)) abort();
    fchmod(fd, 0600);
    close(fd);
    return std::string(pw->pw_name);
  }();
  return user;
}

}  // namespace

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
  if (a & 128) options += "Rotate=True AccessCodeValue=1 ";
  if (b & 1) options += "Wren=True Wtxt=Custom.Secret ";
  if (b & 2) options += "KmManagment=Custom.1234 ";
  if (b & 8) options += "Cadj=True CaColorSpace=1 CaHr=2.5 CaHb=-3 fCaHueMaster=45 ";
  if (b & 16) options += "Madj=True Malt=0.5 Mact=-0.3 ColorModel=Gray ";
  const bool as_account = b & 4;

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

  const std::string user = as_account ? account_with_config() : "no-such-user-fuzz";
  // The scheduler names the user it authenticated; only then does a filter use the user's files.
  if (as_account)
    setenv("AUTH_USERNAME", user.c_str(), 1);
  else
    unsetenv("AUTH_USERNAME");
  JobArgs args{kPrinter, "1", user, "Fuzz title", "1", options};
  ps::run_norfilter(args, input, output);
  close(input);
  close(output);
  return 0;
}
