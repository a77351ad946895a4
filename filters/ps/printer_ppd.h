// The printer's PPD, fetched from the CUPS server by queue name and opened; its temporary copy is
// deleted as soon as it has been read, and the PPD closed when the record goes away. A missing PPD leaves `file` null, and every
// lookup through the helpers below then finds nothing.
#pragma once

#include <cups/ppd.h>

#include <string>

#include "option_list.h"

namespace norvik::ps {

class PrinterPpd {
 public:
  PrinterPpd() = default;
  explicit PrinterPpd(const std::string& printer);
  ~PrinterPpd();
  PrinterPpd(const PrinterPpd&) = delete;
  PrinterPpd& operator=(const PrinterPpd&) = delete;

  // Opens a PPD file directly (for tests and debug runs); the file is not deleted.
  bool open_file(const std::string& path);

  // Marks the PPD defaults, then the given job options.
  void mark(const OptionList& options);

  ppd_file_t* file() const { return ppd_; }

  // The choice of `keyword` at `index` in file order, or nullptr.
  const ppd_choice_t* choice_at(const char* keyword, int index) const;
  int choice_count(const char* keyword) const;

 private:
  ppd_file_t* ppd_ = nullptr;
};

}  // namespace norvik::ps
