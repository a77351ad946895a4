#include "job_marker.h"

#include <sys/stat.h>
#include <unistd.h>

namespace norvik {

bool take_job_marker(const JobArgs& args) {
  if (args.title.find('/') != std::string::npos || args.job_id.find('/') != std::string::npos) return false;
  std::string path = "/tmp/" + args.job_id + "_" + args.title;
  if (path.size() > 8191) return false;
  struct stat st;
  if (lstat(path.c_str(), &st) != 0) return false;
  if (S_ISREG(st.st_mode)) unlink(path.c_str());
  return true;
}

}  // namespace norvik
