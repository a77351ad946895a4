#include "spool_file.h"

#include <cups/cups.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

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

bool SpoolFile::copy_from(int in) {
  std::vector<char> buffer(1 << 16);
  for (;;) {
    ssize_t n = read(in, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    for (ssize_t done = 0; done < n;) {
      ssize_t w = write(fd_, buffer.data() + done, static_cast<size_t>(n - done));
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) return false;
      done += w;
    }
  }
}

bool SpoolFile::rewind() { return lseek(fd_, 0, SEEK_SET) == 0; }

}  // namespace norvik::ps
