#include "job_marker.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace norvik {

bool take_job_marker(const JobArgs& args) {
  if (args.title.find('/') != std::string::npos || args.job_id.find('/') != std::string::npos) return false;
  std::string path = "/tmp/" + args.job_id + "_" + args.title;
  if (path.size() > 8191) return false;

  // /tmp is writable by everyone: a marker counts only when the filter's own account made it.
  // The checks are made on the opened file (no link followed, a FIFO not waited on), so a file
  // swapped in after the check cannot count either.
  int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  bool own = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid();
  close(fd);
  if (own) unlink(path.c_str());
  return own;
}

}  // namespace norvik
