// The spool file: a CUPS temporary file holding a copy of standard input, so that the document
// can be read again for output. Its name is removed as soon as it is created; the data lives
// until the descriptor is closed.
#pragma once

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

 private:
  int fd_ = -1;
};

}  // namespace norvik::ps
