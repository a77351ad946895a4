#include "spool_file.h"

#include <cups/cups.h>
#include <unistd.h>


namespace norvik::ps {

SpoolFile::~SpoolFile() {
  if (fd_ >= 0) close(fd_);
}

bool SpoolFile::create() {
  char name[1024];
  fd_ = cupsTempFd(name, sizeof name);
  if (fd_ < 0) return false;
  // The file is only ever used through the open descriptor: removing its name at once means
  // nothing is left behind, even when the scheduler cancels the job with SIGTERM.
  unlink(name);
  return true;
}

bool SpoolFile::rewind() { return lseek(fd_, 0, SEEK_SET) == 0; }

}  // namespace norvik::ps
