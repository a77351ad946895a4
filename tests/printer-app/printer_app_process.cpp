/*
 * Runs the printer application under test as a child process on a localhost port chosen by the
 * kernel, with all of its files in one temporary directory, then waits until it accepts TCP
 * connections and adds one printer per entry of kDrivers through ipptool. The constructor does all
 * of this in that order and throws with the log on any failure, so a constructed PrinterApp
 * already has every printer. Later calls only build paths and URIs from port_ and dir_, read the
 * log files (their tail, or the bytes after a log_mark), or run ipptool. The destructor stops the
 * process and reaps it.
 */
#include "printer_app_process.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

// The child gets the test's own environment through this, as posix_spawn takes no default.
extern char** environ;

namespace apptest {

namespace fs = std::filesystem;

// Printers are added in this order; each printer's name is the driver name after its first
// underscore.
const std::vector<std::string> kDrivers = {"norvik_c400_raster", "norvik_c400_pdf", "norvik_m300_raster",
                                           "norvik_m300_pdf"};

namespace {

// A port nobody listens on now: the kernel's choice for a socket bound to port 0.
int free_port() {
  // Binding to port 0 makes the kernel pick an unused port, and getsockname reads back which one;
  // the socket is closed before returning so the application can bind that port itself.
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof addr;
  if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &length) != 0)
    throw std::runtime_error("no free port for the printer application");
  int port = ntohs(addr.sin_port);
  close(fd);
  return port;
}

// One connect attempt with no retry; it succeeds only once the server listens. The socket is
// closed either way.
bool accepts_connections(int port) {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(port));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bool ok = fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
  if (fd >= 0) close(fd);
  return ok;
}

}  // namespace

// Everything after the first '_': "norvik_c400_raster" gives "c400_raster". With no '_', find
// returns npos, npos + 1 wraps to 0, and the whole name comes back.
std::string printer_name(const std::string& driver) { return driver.substr(driver.find('_') + 1); }
// True for "_pdf" anywhere in the name, not only at its end.
bool is_pdf_driver(const std::string& driver) { return driver.find("_pdf") != std::string::npos; }
std::string test_file(const std::string& name) { return std::string(PRINTER_APP_TEST_DIR) + "/" + name; }

// The port is chosen first because the program's link name, and through it PAPPL's local socket,
// carries the port.
PrinterApp::PrinterApp() : dir_("norvik-printer-app") {
  port_ = free_port();
  // Its own program name: PAPPL names the local socket of the server after it.
  const std::string program = dir_.file("norvik-printer-app-test-" + std::to_string(port_));
  // The link points at the real binary, so each instance runs the same program under its own name.
  fs::create_symlink(NORVIK_PRINTER_APP, program);
  for (const char* sub : {"spool", "state", "out"}) fs::create_directories(dir_.file(sub));
  // The scheduler's filters and PAPPL's device run as root here; the output folders must be
  // writable for the file devices.
  std::vector<std::string> args = {program,
                                   "server",
                                   "-o", "server-port=" + std::to_string(port_),
                                   "-o", "listen-hostname=localhost",
                                   "-o", "tls=off",
                                   "-o", "spool-directory=" + dir_.file("spool"),
                                   "-o", "state-directory=" + dir_.file("state"),
                                   "-o", "log-file=" + dir_.file("app.log"),
                                   "-o", "log-level=debug"};
  // The pointers point into the strings of args, which stay alive until posix_spawn has returned;
  // the trailing null ends the list as exec requires.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // File actions run in order: descriptor 1 is opened on stderr.log (truncated) first, then copied
  // onto 2, so the child's stdout and stderr share that one file.
  posix_spawn_file_actions_addopen(&actions, 1, dir_.file("stderr.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  int spawned = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn reports failure through its return value (an error number), not through -1 and
  // errno.
  if (spawned != 0) throw std::runtime_error("the printer application could not be started: " + program);

  // Polls every 50 ms for up to 20 s. The process is checked first, so one that exits at start
  // fails at once with its log instead of running out the deadline.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!accepts_connections(port_)) {
    if (!running()) throw std::runtime_error("the printer application exited at start:\n" + log());
    if (std::chrono::steady_clock::now() > deadline)
      throw std::runtime_error("the printer application does not answer on port " + std::to_string(port_) + ":\n" + log());
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }

  // Each printer's output directory must exist before the printer is created, because its file:
  // device URI names that directory.
  for (const std::string& driver : kDrivers) {
    const std::string name = printer_name(driver);
    fs::create_directories(output_dir(name));
    // The -d values fill the variables of create-printer.test, sent to the system URI with a 60 s
    // limit.
    auto r = ipptool({"-d", "name=" + name, "-d", "device=file://" + output_dir(name), "-d", "driver=" + driver},
                     "ipp://localhost:" + std::to_string(port_) + "/ipp/system", test_file("create-printer.test"), 60);
    if (r.status != 0) throw std::runtime_error("adding the printer " + name + " failed:\n" + r.out + r.err + log());
  }
  // IPP wants printer-up-time above zero.
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
}

// SIGTERM first, then up to 100 checks 50 ms apart (about 5 s) before SIGKILL; the final waitpid
// reaps the child.
PrinterApp::~PrinterApp() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    for (int i = 0; i < 100 && running(); i++) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (running()) kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

// waitpid with WNOHANG returns 0 only while the child is still alive; an exited or already reaped
// child gives a non-zero result and so false.
bool PrinterApp::running() const {
  if (pid_ <= 0) return false;
  return waitpid(pid_, nullptr, WNOHANG) == 0;
}

// Each existing log file contributes a header line and at most its last 6000 bytes; the error_code
// keeps a failing exists check from throwing.
std::string PrinterApp::log() const {
  std::string text;
  for (const char* name : {"stderr.log", "app.log"}) {
    std::error_code ec;
    if (fs::exists(dir_.file(name), ec)) {
      std::string all = harness::readFile(dir_.file(name));
      text += "--- " + std::string(name) + " (last 6000 bytes)\n" + (all.size() > 6000 ? all.substr(all.size() - 6000) : all);
    }
  }
  return text;
}

namespace {
// Index i of a LogMark refers to entry i here, so the order must match log_mark and whole_log.
const char* const kLogFiles[] = {"stderr.log", "app.log"};
}

// Records each file's current size in bytes; a file that is missing or cannot be measured leaves
// 0, so a later whole_log returns all of it.
PrinterApp::LogMark PrinterApp::log_mark() const {
  LogMark mark{0, 0};
  for (size_t i = 0; i < mark.size(); ++i) {
    std::error_code ec;
    const auto size = fs::file_size(dir_.file(kLogFiles[i]), ec);
    if (!ec) mark[i] = size;
  }
  return mark;
}

// Returns the bytes past each mark, files in kLogFiles order. A file no longer than its mark adds
// nothing, and the default mark {0, 0} returns both files whole.
std::string PrinterApp::whole_log(const LogMark& since) const {
  std::string text;
  for (size_t i = 0; i < since.size(); ++i) {
    std::error_code ec;
    if (!fs::exists(dir_.file(kLogFiles[i]), ec)) continue;
    const std::string file = harness::readFile(dir_.file(kLogFiles[i]));
    if (since[i] < file.size()) text += file.substr(since[i]);
  }
  return text;
}

std::string PrinterApp::state_dir() const { return dir_.file("state"); }
std::string PrinterApp::spool_dir() const { return dir_.file("spool"); }

std::string PrinterApp::uri(const std::string& printer) const {
  return "ipp://localhost:" + std::to_string(port_) + "/ipp/print/" + printer;
}

std::string PrinterApp::output_dir(const std::string& printer) const { return dir_.file("out/" + printer); }

// The file device writes each job into the printer's directory as the job name plus ".prn".
std::string PrinterApp::output_of(const std::string& printer, const std::string& job_name) const {
  return output_dir(printer) + "/" + job_name + ".prn";
}

// The command line is ipptool, then args, then the URI, then the test file, matching ipptool's
// order of options before the target and test.
harness::ProcessResult PrinterApp::ipptool(const std::vector<std::string>& args, const std::string& uri,
                                           const std::string& test_file, int timeout_seconds) const {
  std::vector<std::string> argv = {"ipptool"};
  argv.insert(argv.end(), args.begin(), args.end());
  argv.push_back(uri);
  argv.push_back(test_file);
  return harness::runProgram(argv, "", {}, timeout_seconds);
}

}  // namespace apptest
