// The printer application as the tests run it: the real program on a free localhost port, with
// its own spool and state directories and its own name (so its local socket is its own), and a
// printer per driver whose file: device is a directory (one output file per job name).
#pragma once

#include <sys/types.h>

#include <array>
#include <string>
#include <vector>

#include "harness.h"

namespace apptest {

extern const std::vector<std::string> kDrivers;  // norvik_c400_raster, ...

class PrinterApp {
 public:
  // Starts the application and adds the printers named after the drivers without the
  // "norvik_" prefix (c400_raster, ...). Throws std::runtime_error with the application's log
  // when it does not start or a printer cannot be added.
  PrinterApp();
  ~PrinterApp();
  PrinterApp(const PrinterApp&) = delete;
  PrinterApp& operator=(const PrinterApp&) = delete;

  int port() const { return port_; }
  // ipp://localhost:PORT/ipp/print/NAME
  std::string uri(const std::string& printer) const;
  // The directory the printer's device writes to, and the file a job of that name produced.
  std::string output_dir(const std::string& printer) const;
  std::string output_of(const std::string& printer, const std::string& job_name) const;
  // True while the process runs.
  bool running() const;
  // The application's log (the last part of each of its log files), and all of it, or all that was
  // written after a mark taken with log_mark().
  std::string log() const;
  using LogMark = std::array<size_t, 2>;
  LogMark log_mark() const;
  std::string whole_log(const LogMark& since = {0, 0}) const;
  // PAPPL's state directory (the state file) and spool directory of the application.
  std::string state_dir() const;
  std::string spool_dir() const;

  // Runs ipptool against `uri` with the given arguments before the URI and test file; output and
  // status as ipptool leaves them.
  harness::ProcessResult ipptool(const std::vector<std::string>& args, const std::string& uri,
                                 const std::string& test_file, int timeout_seconds = 600) const;

 private:
  harness::TempDir dir_;
  int port_ = 0;
  pid_t pid_ = -1;
};

// The printer name of a driver: "norvik_c400_raster" -> "c400_raster".
std::string printer_name(const std::string& driver);
bool is_pdf_driver(const std::string& driver);

// The test files of this folder (create-printer.test, ...).
std::string test_file(const std::string& name);

}  // namespace apptest
