#include "spool_file.h"

#include <cups/cups.h>
#include <unistd.h>


namespace norvik::ps {

SpoolFile::~SpoolFile() {
  if (fd_ >= 0) close(fd_);
  if (!path_.empty()) unlink(path_.c_str());
}

bool SpoolFile::create() {
  char name[1024];
  fd_ = cupsTempFd(name, sizeof name);
  if (fd_ < 0) return false;
  path_ = name;
  return true;
}

bool SpoolFile::rewind() { return lseek(fd_, 0, SEEK_SET) == 0; }

}  // namespace norvik::ps
