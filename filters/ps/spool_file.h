// The spool file: a CUPS temporary file holding a copy of standard input, so that the document
// can be read twice (pre-scan, then output). Removed when the record goes away.
#pragma once

#include <string>

namespace norvik::ps {

class SpoolFile {
 public:
  SpoolFile() = default;
  ~SpoolFile();
  SpoolFile(const SpoolFile&) = delete;
  SpoolFile& operator=(const SpoolFile&) = delete;

  // Creates the temporary file; false when it cannot be created.
  bool create();
  // Back to the start of the file.
  bool rewind();

  int fd() const { return fd_; }
  const std::string& path() const { return path_; }

 private:
  int fd_ = -1;
  std::string path_;
};

}  // namespace norvik::ps
