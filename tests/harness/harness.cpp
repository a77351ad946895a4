/*
 * Runs programs and CUPS filters as child processes and drives a private CUPS scheduler over IPP
 * for the test suite. runProgram and runFilter both go through runExecutable, which feeds standard
 * input and collects standard output and error under an optional time limit. cupsServer and
 * cupsStateDir check the CUPS_SERVER and NORVIK_CUPS_STATE_DIR environment variables, and the
 * first check of a server is cached behind a mutex. The print helpers find the queue's device file
 * and empty it, submit the job, then call waitForJob, which polls the job until it ends and
 * gathers its output and error-log lines. Every error is thrown as std::runtime_error through
 * fail.
 */
#include "harness.h"

#include <cups/cups.h>
#include <cups/ipp.h>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

#ifndef NORVIK_FIXTURES_DIR
#error "NORVIK_FIXTURES_DIR must be defined by the build"
#endif
#ifndef NORVIK_SCRIPTS_DIR
#error "NORVIK_SCRIPTS_DIR must be defined by the build"
#endif

// Read by currentEnvironment so each child starts from this process's environment.
extern char** environ;

namespace harness {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Every error path in this file throws instead of returning a code, so callers see a message
// prefixed "harness: ".
[[noreturn]] void fail(const std::string& message) { throw std::runtime_error("harness: " + message); }

std::string errnoText(int err) { return std::strerror(err); }

// Writing to a child that has already exited must surface as EPIPE, not kill
// the test process.
void ignoreSigpipe() {
  // call_once makes concurrent callers install the handler once; the ignored disposition is reset
  // in each child before exec.
  static std::once_flag once;
  std::call_once(once, [] { signal(SIGPIPE, SIG_IGN); });
}

// Splits each entry at its first '=', so a value may itself contain '='. Entries with no '=' are
// dropped. emplace keeps the first of duplicate names.
std::map<std::string, std::string> currentEnvironment() {
  std::map<std::string, std::string> env;
  for (char** e = environ; e && *e; ++e) {
    const char* eq = std::strchr(*e, '=');
    if (eq) env.emplace(std::string(*e, static_cast<size_t>(eq - *e)), std::string(eq + 1));
  }
  return env;
}

// A name containing '/' is returned unchecked. An empty PATH element means the current directory:
// with PATH "/usr/bin::/bin" the candidates are "/usr/bin/x", "./x", "/bin/x". The first
// executable candidate wins, and if there is none the call throws.
std::string findExecutable(const std::string& name, const std::map<std::string, std::string>& env) {
  if (name.find('/') != std::string::npos) return name;
  auto it = env.find("PATH");
  std::string path = it != env.end() ? it->second : "/usr/local/bin:/usr/bin:/bin";
  std::stringstream dirs(path);
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    if (dir.empty()) dir = ".";
    std::string candidate = dir + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  fail("cannot run '" + name + "': not found in PATH (" + path + ")");
}

// Keeps the existing flags and adds O_NONBLOCK, so the poll loop's reads and writes return EAGAIN
// instead of blocking.
void setNonBlocking(int fd) {
  int flags = fcntl(fd, F_GETFL);
  fcntl(fd, F_SETFL, flags | O_NONBLOCK);
}

// Both ends are close-on-exec, so only the descriptors dup2'd onto 0–2 reach the program. closeEnd
// can be called twice and marks a closed end -1.
struct Pipe {
  int fd[2] = {-1, -1};
  Pipe() {
    if (pipe2(fd, O_CLOEXEC) != 0) fail("pipe2: " + errnoText(errno));
  }
  ~Pipe() {
    closeEnd(0);
    closeEnd(1);
  }
  void closeEnd(int i) {
    if (fd[i] >= 0) close(fd[i]);
    fd[i] = -1;
  }
};

// Maps a wait status to the exit code 0–255, or to the negated signal number (SIGKILL gives -9),
// or to -1 for anything else.
int decodeStatus(int waitStatus) {
  if (WIFEXITED(waitStatus)) return WEXITSTATUS(waitStatus);
  if (WIFSIGNALED(waitStatus)) return -WTERMSIG(waitStatus);
  return -1;
}

// Forks and execs `executable` with `argv` and the merged environment, writes `input` to its stdin
// and reads stdout and stderr in one poll loop. A positive timeoutSeconds kills the whole process
// group at the deadline and sets timedOut. It throws only for harness failures such as a failed
// exec, never for a nonzero exit status.
ProcessResult runExecutable(const std::string& executable, const std::vector<std::string>& argv,
                            const std::string& input, const std::map<std::string, std::string>& extraEnv,
                            int timeoutSeconds) {
  if (argv.empty()) fail("runProgram: empty argv");
  ignoreSigpipe();

  // Values from extraEnv replace inherited ones of the same name.
  std::map<std::string, std::string> env = currentEnvironment();
  for (const auto& [k, v] : extraEnv) env[k] = v;
  const std::string path = findExecutable(executable, env);

  // Everything the child needs is prepared before fork(): after it only
  // async-signal-safe calls are allowed.
  std::vector<std::string> envStrings;
  for (const auto& [k, v] : env) envStrings.push_back(k + "=" + v);
  std::vector<char*> argvPtrs, envPtrs;
  for (const auto& a : argv) argvPtrs.push_back(const_cast<char*>(a.c_str()));
  argvPtrs.push_back(nullptr);
  for (const auto& e : envStrings) envPtrs.push_back(const_cast<char*>(e.c_str()));
  envPtrs.push_back(nullptr);

  // execStatus reports exec failure: its write end is close-on-exec, so a successful execve closes
  // it and the parent reads end-of-file.
  Pipe in, out, err, execStatus;
  pid_t pid = fork();
  if (pid < 0) fail("fork: " + errnoText(errno));
  if (pid == 0) {
    // Own process group, so a timeout can kill the program's children too.
    setpgid(0, 0);
    // The signal disposition and mask are inherited across exec, so the program would otherwise
    // start with SIGPIPE ignored or signals blocked.
    signal(SIGPIPE, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    // The duplicated descriptors do not carry close-on-exec, so they survive execve while the
    // original pipe ends close.
    dup2(in.fd[0], STDIN_FILENO);
    dup2(out.fd[1], STDOUT_FILENO);
    dup2(err.fd[1], STDERR_FILENO);
    execve(path.c_str(), argvPtrs.data(), envPtrs.data());
    int e = errno;
    ssize_t ignored = write(execStatus.fd[1], &e, sizeof e);
    (void)ignored;
    // _exit skips the atexit handlers and stdio buffers that fork copied from the parent.
    _exit(127);
  }

  // The parent must drop the child's ends, or reads of stdout and stderr would never see
  // end-of-file while the parent holds the write ends.
  in.closeEnd(0);
  out.closeEnd(1);
  err.closeEnd(1);
  execStatus.closeEnd(1);

  // The status pipe closes on a successful exec, or carries errno.
  int execErrno = 0;
  ssize_t n;
  do {
    n = read(execStatus.fd[0], &execErrno, sizeof execErrno);
  } while (n < 0 && errno == EINTR);
  // A full int read means execve failed and the child sent its errno. The child is reaped before
  // the throw, so no zombie is left.
  if (n == static_cast<ssize_t>(sizeof execErrno)) {
    int ws;
    waitpid(pid, &ws, 0);
    fail("cannot execute '" + path + "': " + errnoText(execErrno));
  }

  setNonBlocking(in.fd[1]);
  setNonBlocking(out.fd[0]);
  setNonBlocking(err.fd[0]);
  // With no input the program sees end-of-file on stdin at once.
  if (input.empty()) in.closeEnd(1);

  ProcessResult result;
  size_t written = 0;
  const bool limited = timeoutSeconds > 0;
  auto deadline = Clock::now() + std::chrono::seconds(limited ? timeoutSeconds : 0);
  bool killed = false;
  Clock::time_point drainUntil;
  char buf[65536];

  // The loop ends when both output pipes reach end-of-file, or when the drain window after a kill
  // runs out.
  while (out.fd[0] >= 0 || err.fd[0] >= 0) {
    auto now = Clock::now();
    if (limited && !killed && now >= deadline) {
      // The signal goes both to the group made in the child and to the child itself.
      kill(-pid, SIGKILL);
      kill(pid, SIGKILL);
      killed = true;
      result.timedOut = true;
      in.closeEnd(1);
      // A descendant that left the process group could hold the pipes
      // open forever; read what is there for a moment, then give up.
      drainUntil = now + std::chrono::seconds(2);
    }
    // After a kill the loop gives up when the drain window ends, even if some pipe is still open.
    if (killed && now >= drainUntil) break;

    pollfd fds[3];
    int count = 0;
    int inIdx = -1, outIdx = -1, errIdx = -1;
    if (in.fd[1] >= 0) {
      fds[count] = {in.fd[1], POLLOUT, 0};
      inIdx = count++;
    }
    if (out.fd[0] >= 0) {
      fds[count] = {out.fd[0], POLLIN, 0};
      outIdx = count++;
    }
    if (err.fd[0] >= 0) {
      fds[count] = {err.fd[0], POLLIN, 0};
      errIdx = count++;
    }
    // Each poll waits at most 200 ms, and never beyond the deadline or the drain end. With 50 ms
    // left it waits 50 ms; once that time is past it waits 0.
    int waitMs = 200;
    if (limited || killed) {
      auto until = killed ? drainUntil : deadline;
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
      waitMs = static_cast<int>(std::max<long long>(0, std::min<long long>(left, 200)));
    }
    int ready = poll(fds, count, waitMs);
    if (ready < 0) {
      if (errno == EINTR) continue;
      fail("poll: " + errnoText(errno));
    }
    if (ready == 0) continue;

    // POLLERR and POLLHUP also trigger a write, so a closed reader shows up as EPIPE. At most 64
    // KiB is written per round.
    if (inIdx >= 0 && (fds[inIdx].revents & (POLLOUT | POLLERR | POLLHUP))) {
      ssize_t w = write(in.fd[1], input.data() + written, std::min<size_t>(input.size() - written, 65536));
      if (w > 0) {
        written += static_cast<size_t>(w);
        if (written == input.size()) in.closeEnd(1);
      } else if (w < 0 && errno != EAGAIN && errno != EINTR) {
        // EPIPE: the program stopped reading; the rest is dropped.
        in.closeEnd(1);
      }
    }
    // Reads until EAGAIN. End-of-file or a real error closes the read end, which drops that pipe
    // from later polls and from the loop condition.
    auto drain = [&](int idx, Pipe& p, std::string& sink) {
      if (idx < 0 || !(fds[idx].revents & (POLLIN | POLLERR | POLLHUP))) return;
      for (;;) {
        ssize_t r = read(p.fd[0], buf, sizeof buf);
        if (r > 0) {
          sink.append(buf, static_cast<size_t>(r));
          continue;
        }
        if (r == 0 || (errno != EAGAIN && errno != EINTR)) p.closeEnd(0);
        break;
      }
    };
    drain(outIdx, out, result.out);
    drain(errIdx, err, result.err);
  }
  // Closes stdin when the loop ended before all input was written.
  in.closeEnd(1);

  int ws = 0;
  for (;;) {
    // WNOHANG only while a deadline can still be enforced. Without a limit, or after a kill, this
    // blocks until the child is reaped.
    pid_t r = waitpid(pid, &ws, limited && !killed ? WNOHANG : 0);
    if (r == pid) break;
    if (r < 0 && errno != EINTR) fail("waitpid: " + errnoText(errno));
    if (r == 0) {
      // Pipes closed but the program is still running (it closed its
      // output early): wait for it within the time limit.
      if (Clock::now() >= deadline) {
        kill(-pid, SIGKILL);
        kill(pid, SIGKILL);
        killed = true;
        result.timedOut = true;
        continue;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  // The child is reaped, but other members of its group may still run; this kills them.
  if (killed) kill(-pid, SIGKILL);  // leftovers of the group
  result.status = decodeStatus(ws);
  return result;
}

// --- IPP helpers --------------------------------------------------------------

struct HttpCloser {
  // These deleters let unique_ptr close connections and free IPP messages on every path, including
  // the exceptions thrown by fail.
  void operator()(http_t* h) const {
    if (h) httpClose(h);
  }
};
struct IppDeleter {
  void operator()(ipp_t* i) const {
    if (i) ippDelete(i);
  }
};
using HttpPtr = std::unique_ptr<http_t, HttpCloser>;
using IppPtr = std::unique_ptr<ipp_t, IppDeleter>;

// The socket path is passed as the host, and the connection is unencrypted and blocking with a 10
// s timeout. A failed connection throws with the CUPS error text.
HttpPtr connectTo(const std::string& socketPath) {
  http_t* http =
      httpConnect2(socketPath.c_str(), ippPort(), nullptr, AF_UNSPEC, HTTP_ENCRYPTION_NEVER, 1, 10000, nullptr);
  if (!http) fail("cannot connect to the private scheduler at " + socketPath + ": " + cupsLastErrorString());
  return HttpPtr(http);
}

// Every request names the queue under the localhost host.
std::string printerUri(const std::string& queue) { return "ipp://localhost/printers/" + queue; }

// cupsDoRequest frees `request`, so the caller must not delete it. Statuses up to
// successful-ok-conflicting count as success; anything worse, or no response, throws with `what`.
IppPtr doRequest(http_t* http, ipp_t* request, const std::string& what) {
  IppPtr response(cupsDoRequest(http, request, "/"));
  if (!response || ippGetStatusCode(response.get()) > IPP_STATUS_OK_CONFLICTING)
    fail(what + " failed: " + cupsLastErrorString());
  return response;
}

// Joins all string values of the attribute with commas, skipping values that are not strings. A
// missing attribute gives "".
std::string attrString(ipp_t* ipp, const char* name) {
  ipp_attribute_t* a = ippFindAttribute(ipp, name, IPP_TAG_ZERO);
  if (!a) return "";
  std::string joined;
  for (int i = 0; i < ippGetCount(a); ++i) {
    const char* s = ippGetString(a, i, nullptr);
    if (!s) continue;
    if (!joined.empty()) joined += ",";
    joined += s;
  }
  return joined;
}

std::string deviceOutputFile(http_t* http, const std::string& queue) {
  ipp_t* req = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  ippAddString(req, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printerUri(queue).c_str());
  ippAddString(req, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  const char* wanted[] = {"device-uri"};
  ippAddStrings(req, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 1, nullptr, wanted);
  IppPtr resp = doRequest(http, req, "Get-Printer-Attributes for queue '" + queue + "'");
  std::string uri = attrString(resp.get(), "device-uri");
  if (uri.rfind("file://", 0) == 0) return uri.substr(7);
  if (uri.rfind("file:", 0) == 0) return uri.substr(5);
  // A queue of a network printer (a driverless queue): its output is the printer's own.
  if (uri.rfind("ipp://", 0) == 0 || uri.rfind("ipps://", 0) == 0) return "";
  fail("queue '" + queue + "' does not print to a file (device-uri " + uri + "); add it with addQueue()");
}

const char* jobStateName(int state) {
  switch (state) {
    case IPP_JSTATE_PENDING:
      return "pending";
    case IPP_JSTATE_HELD:
      return "held";
    case IPP_JSTATE_PROCESSING:
      return "processing";
    case IPP_JSTATE_STOPPED:
      return "stopped";
    case IPP_JSTATE_CANCELED:
      return "canceled";
    case IPP_JSTATE_ABORTED:
      return "aborted";
    case IPP_JSTATE_COMPLETED:
      return "completed";
    default:
      return "unknown";
  }
}

// Keeps the last maxLines lines tagged "[Job N]" and the last 60 lines overall; when nothing is
// tagged it returns those 60. Callers pass -1 when no job exists, which falls back to the 60
// unless a line contains "[Job -1]". An unreadable log gives a note instead of a throw.
std::string jobLogLines(int jobId, size_t maxLines) {
  std::string log;
  try {
    log = readFile(cupsStateDir() + "/log/error_log");
  } catch (const std::exception& e) {
    return std::string("(error log unavailable: ") + e.what() + ")\n";
  }
  const std::string tag = "[Job " + std::to_string(jobId) + "]";
  std::deque<std::string> lines, all;
  std::istringstream in(log);
  std::string line;
  while (std::getline(in, line)) {
    if (line.find(tag) != std::string::npos) {
      lines.push_back(line);
      if (lines.size() > maxLines) lines.pop_front();
    }
    all.push_back(line);
    if (all.size() > 60) all.pop_front();
  }
  if (lines.empty()) lines = all;  // nothing tagged: the scheduler's own last words
  std::string outText;
  for (const auto& l : lines) outText += l + "\n";
  return outText;
}

}  // namespace

// argv[0] is both the name looked up in PATH and the program's own argv[0].
ProcessResult runProgram(const std::vector<std::string>& argv, const std::string& input,
                         const std::map<std::string, std::string>& env, int timeoutSeconds) {
  if (argv.empty()) fail("runProgram: empty argv");
  return runExecutable(argv[0], argv, input, env, timeoutSeconds);
}

// cupsArgs becomes the whole argv, so cupsArgs[0], the printer, is the filter's argv[0], as a
// scheduler passes it. The program must be a path and is not searched for in PATH. The defaults
// below are overridden by `env`, and both override the inherited environment.
ProcessResult runFilter(const std::string& program, const std::vector<std::string>& cupsArgs, const std::string& input,
                        const std::map<std::string, std::string>& env, int timeoutSeconds) {
  if (cupsArgs.size() != 6 && cupsArgs.size() != 7)
    fail("runFilter: expected printer, job-id, user, title, copies, options[, file]; got " +
         std::to_string(cupsArgs.size()) + " arguments");
  if (program.find('/') == std::string::npos) fail("runFilter: program must be a path: " + program);
  std::map<std::string, std::string> filterEnv{
      {"PRINTER", cupsArgs[0]},
      {"CHARSET", "utf-8"},
      {"CUPS_DATADIR", "/usr/share/cups"},
      // As the scheduler starts filters for a job whose user authenticated (the suite's queues);
      // a test of an unauthenticated job passes AUTH_USERNAME="".
      {"AUTH_USERNAME", cupsArgs[2]},
  };
  // With a private state directory, the filter finds its configuration and helper programs there.
  if (const char* state = std::getenv("NORVIK_CUPS_STATE_DIR"); state && *state) {
    filterEnv["CUPS_SERVERROOT"] = std::string(state) + "/conf";
    filterEnv["CUPS_SERVERBIN"] = std::string(state) + "/lib";
  }
  for (const auto& [k, v] : env) filterEnv[k] = v;
  return runExecutable(program, cupsArgs, input, filterEnv, timeoutSeconds);
}

// Accepts only an absolute Unix socket path outside the machine's own scheduler directories. The
// first success for a given value does a stat and an IPP probe, and later calls with the same
// value return at once. The static cache is shared by all threads under the mutex.
std::string cupsServer() {
  const char* value = std::getenv("CUPS_SERVER");
  if (!value || !*value)
    fail(
        "CUPS_SERVER is not set: run this test through ctest, where the private_cupsd fixture "
        "(scripts/cups-start.sh) starts the private scheduler first");
  std::string server = value;
  if (server[0] != '/')
    fail("CUPS_SERVER=" + server + " is not a Unix socket path; tests only use the private scheduler");
  for (const char* system : {"/run/cups/", "/var/run/cups/"}) {
    if (server.rfind(system, 0) == 0)
      fail("CUPS_SERVER=" + server + " is the machine's own scheduler; tests never use it");
  }

  static std::mutex mutex;
  static std::string verified;
  std::lock_guard<std::mutex> lock(mutex);
  if (verified == server) return server;

  struct stat st {};
  if (stat(server.c_str(), &st) != 0 || !S_ISSOCK(st.st_mode))
    fail("CUPS_SERVER=" + server + " does not exist or is not a socket: is the private scheduler running?");
  HttpPtr http = connectTo(server);
  ipp_t* req = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
  ippAddString(req, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  // The response to this probe is freed by IppPtr; the request is freed by cupsDoRequest.
  IppPtr resp(cupsDoRequest(http.get(), req, "/"));
  // No queues yet answers client-error-not-found, which still proves the
  // scheduler is there.
  if (!resp || (ippGetStatusCode(resp.get()) > IPP_STATUS_OK_CONFLICTING &&
                ippGetStatusCode(resp.get()) != IPP_STATUS_ERROR_NOT_FOUND))
    fail("private scheduler at " + server + " does not answer: " + cupsLastErrorString());
  verified = server;
  return server;
}

// The marker file is what separates a private state directory from any other directory.
std::string cupsStateDir() {
  const char* value = std::getenv("NORVIK_CUPS_STATE_DIR");
  if (!value || !*value) fail("NORVIK_CUPS_STATE_DIR is not set: register the test with norvik_add_cups_test()");
  std::string dir = value;
  if (!fs::exists(dir + "/.norvik-private-cups"))
    fail("NORVIK_CUPS_STATE_DIR=" + dir + " is not a private scheduler made by scripts/cups-start.sh");
  return dir;
}

std::string cupsServerBin() { return cupsStateDir() + "/lib"; }

std::string scriptPath(const std::string& name) {
  std::string path = std::string(NORVIK_SCRIPTS_DIR) + "/" + name;
  if (!fs::exists(path)) fail("script not found: " + path);
  return path;
}

// The first line of <state>/cups-server must equal CUPS_SERVER, so the queue is added to the
// scheduler the state directory belongs to. The script gets 60 s, and a nonzero status throws with
// its output.
void addQueue(const std::string& queue, const std::string& ppdPath, const std::string& outputFile) {
  const std::string server = cupsServer();
  const std::string state = cupsStateDir();
  const std::string recorded = readFile(state + "/cups-server");
  if (recorded.substr(0, recorded.find('\n')) != server)
    fail("CUPS_SERVER=" + server + " does not match the scheduler recorded in " + state);
  ProcessResult r = runProgram({"bash", scriptPath("cups-add-queue.sh"), state, queue, ppdPath, outputFile}, "",
                               {{"CUPS_SERVER", server}}, 60);
  if (r.status != 0)
    fail("adding queue '" + queue + "' failed (status " + std::to_string(r.status) + "):\n" + r.err + r.out);
}

namespace {
// Waits until job `job.jobId` of `queue` has ended (or cancels it after `timeoutSeconds`) and
// fills in its state, the device output and its log lines.
void waitForJob(http_t* http, const std::string& queue, const std::string& outputFile, int timeoutSeconds,
                PrintedJob& job);
}  // namespace

// Submits `file` through the CUPS API and waits for the job. A failed submission returns jobId 0
// and state "not-submitted" instead of throwing.
PrintedJob printFile(const std::string& queue, const std::string& file,
                     const std::vector<std::pair<std::string, std::string>>& options, const std::string& title,
                     int timeoutSeconds) {
  const std::string server = cupsServer();
  if (!fs::exists(file)) fail("printFile: no such file: " + file);
  HttpPtr http = connectTo(server);

  // The scheduler truncates file devices when a job starts printing; a job
  // that fails earlier must not look as if it produced the previous output.
  const std::string outputFile = deviceOutputFile(http.get(), queue);
  if (!outputFile.empty()) {
    // std::ios::trunc empties the file, and creates it if it is missing.
    std::ofstream truncate(outputFile, std::ios::binary | std::ios::trunc);
    if (!truncate) fail("cannot empty the output file " + outputFile);
  }

  cups_option_t* cupsOptions = nullptr;
  int numOptions = 0;
  for (const auto& [name, value] : options)
    numOptions = cupsAddOption(name.c_str(), value.c_str(), numOptions, &cupsOptions);
  // With no title, the job is named after the file's base name.
  const std::string jobTitle = title.empty() ? fs::path(file).filename().string() : title;
  PrintedJob job;
  // cupsPrintFile2 returns 0 on failure; negative ids are also folded to 0.
  job.jobId = cupsPrintFile2(http.get(), queue.c_str(), file.c_str(), jobTitle.c_str(), numOptions, cupsOptions);
  cupsFreeOptions(numOptions, cupsOptions);
  if (job.jobId <= 0) {
    job.jobId = 0;
    job.state = "not-submitted";
    job.errorLogTail =
        std::string("submission to '") + queue + "' failed: " + cupsLastErrorString() + "\n" + jobLogLines(-1, 60);
    return job;
  }
  waitForJob(http.get(), queue, outputFile, timeoutSeconds, job);
  return job;
}

// Submits through the lp command instead of the API, so lp's own option parsing is what gets
// tested.
PrintedJob printWithLp(const std::string& queue, const std::string& file,
                       const std::vector<std::pair<std::string, std::string>>& options, const std::string& title,
                       int timeoutSeconds) {
  const std::string server = cupsServer();
  if (!fs::exists(file)) fail("printWithLp: no such file: " + file);
  HttpPtr http = connectTo(server);
  const std::string outputFile = deviceOutputFile(http.get(), queue);
  if (!outputFile.empty()) {
    std::ofstream truncate(outputFile, std::ios::binary | std::ios::trunc);
    if (!truncate) fail("cannot empty the output file " + outputFile);
  }
  std::vector<std::string> argv = {"lp", "-d", queue, "-t", title.empty() ? fs::path(file).filename().string() : title};
  for (const auto& [name, value] : options) {
    argv.push_back("-o");
    argv.push_back(name + "=" + value);
  }
  // "--" stops a file name starting with '-' from being read as an option.
  argv.push_back("--");
  argv.push_back(file);
  const ProcessResult r = runProgram(argv, "", {{"CUPS_SERVER", server}}, 30);
  PrintedJob job;
  // "request id is QUEUE-12 (1 file(s))"
  const std::string marker = "request id is " + queue + "-";
  const size_t at = r.out.find(marker);
  if (r.status != 0 || at == std::string::npos) {
    job.state = "not-submitted";
    job.errorLogTail = "lp failed (status " + std::to_string(r.status) + "): " + r.out + r.err + "\n" + jobLogLines(-1, 60);
    return job;
  }
  // atoi stops at the first non-digit: "request id is Q-12 (1 file(s))" gives 12.
  job.jobId = std::atoi(r.out.c_str() + at + marker.size());
  if (job.jobId <= 0) fail("lp gave no job id: " + r.out);
  waitForJob(http.get(), queue, outputFile, timeoutSeconds, job);
  return job;
}

namespace {

// Polls Get-Job-Attributes every 100 ms, with a 60 s deadline when timeoutSeconds is not positive.
// Stopped, canceled, aborted and completed end the wait, and so does held unless the reasons
// include job-incoming. At the deadline the job is cancelled and its state recorded as, for
// example, "timed out while processing".
void waitForJob(http_t* http, const std::string& queue, const std::string& outputFile, int timeoutSeconds,
                PrintedJob& job) {
  auto deadline = Clock::now() + std::chrono::seconds(timeoutSeconds > 0 ? timeoutSeconds : 60);
  int state = 0;
  std::string reasons, message;
  for (;;) {
    ipp_t* req = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    ippAddString(req, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printerUri(queue).c_str());
    ippAddInteger(req, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job.jobId);
    ippAddString(req, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    const char* wanted[] = {"job-state", "job-state-reasons", "job-printer-state-message"};
    ippAddStrings(req, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr, wanted);
    IppPtr resp = doRequest(http, req, "Get-Job-Attributes for job " + std::to_string(job.jobId));
    ipp_attribute_t* st = ippFindAttribute(resp.get(), "job-state", IPP_TAG_ENUM);
    state = st ? ippGetInteger(st, 0) : 0;
    reasons = attrString(resp.get(), "job-state-reasons");
    message = attrString(resp.get(), "job-printer-state-message");

    bool incoming = reasons.find("job-incoming") != std::string::npos;
    if (state >= IPP_JSTATE_STOPPED || (state == IPP_JSTATE_HELD && !incoming)) break;
    if (Clock::now() >= deadline) {
      ipp_t* cancel = ippNewRequest(IPP_OP_CANCEL_JOB);
      ippAddString(cancel, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printerUri(queue).c_str());
      ippAddInteger(cancel, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job.jobId);
      ippAddString(cancel, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
      // The cancel reply is freed unread; the job is reported as timed out whatever the reply
      // says.
      IppPtr ignored(cupsDoRequest(http, cancel, "/"));
      job.state = std::string("timed out while ") + jobStateName(state);
      job.errorLogTail = "job " + std::to_string(job.jobId) + " still " + jobStateName(state) + " after " +
                         std::to_string(timeoutSeconds) + " s (reasons: " + reasons + "); cancelled\n" +
                         jobLogLines(job.jobId, 200);
      if (!outputFile.empty()) job.output = readFile(outputFile);
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }

  job.state = jobStateName(state);
  // Only the completed state counts as success; aborted or canceled jobs still return their output
  // and log.
  job.completed = state == IPP_JSTATE_COMPLETED;
  if (!outputFile.empty()) job.output = readFile(outputFile);
  job.errorLogTail = "job " + std::to_string(job.jobId) + " " + job.state + " (reasons: " + reasons +
                     (message.empty() ? "" : "; message: " + message) + ")\n" + jobLogLines(job.jobId, 200);
}

}  // namespace

// The temporary HOME and CUPS_SERVERROOT make lpoptions write its defaults into a scratch
// directory. The defaults are then listed back and checked one by one. They reach the job only as
// explicit options passed to printFile.
PrintedJob printWithLpoptions(const std::string& queue, const std::string& file,
                              const std::vector<std::pair<std::string, std::string>>& defaults,
                              const std::string& title, int timeoutSeconds) {
  TempDir home("norvik-lpoptions");
  const std::map<std::string, std::string> env = {
      {"HOME", home.path()}, {"CUPS_SERVERROOT", home.path()}, {"CUPS_SERVER", cupsServer()}};
  std::vector<std::string> set = {"lpoptions", "-p", queue};
  for (const auto& [name, value] : defaults) {
    set.push_back("-o");
    set.push_back(name + "=" + value);
  }
  ProcessResult r = runProgram(set, "", env, 30);
  if (r.status != 0) fail("lpoptions could not set the defaults of " + queue + ": " + r.err);
  r = runProgram({"lpoptions", "-p", queue}, "", env, 30);
  if (r.status != 0) fail("lpoptions could not list the defaults of " + queue + ": " + r.err);

  cups_option_t* parsed = nullptr;
  const int count = cupsParseOptions(r.out.c_str(), 0, &parsed);
  std::vector<std::pair<std::string, std::string>> options;
  for (int i = 0; i < count; i++) options.emplace_back(parsed[i].name, parsed[i].value);
  cupsFreeOptions(count, parsed);
  for (const auto& [name, value] : defaults) {
    // Each requested default must come back under the same name with the same value, or the call
    // throws with lpoptions' listing.
    auto found = std::find_if(options.begin(), options.end(), [&](const auto& o) { return o.first == name; });
    if (found == options.end() || found->second != value)
      fail("lpoptions did not keep " + name + "=" + value + " for " + queue + ": " + r.out);
  }
  return printFile(queue, file, options, title, timeoutSeconds);
}

// Resolves `relative` against the build-defined fixtures directory and throws if the path does not
// exist.
std::string fixturePath(const std::string& relative) {
  std::string path = std::string(NORVIK_FIXTURES_DIR) + "/" + relative;
  if (!fs::exists(path)) fail("fixture not found: " + path);
  return path;
}

// Gives the directory owner `user` (or the effective user when empty), group lp and mode 2750. An
// existing directory is kept and re-owned, and a chown to another account needs privilege.
void makeUserDirectory(const std::string& path, const std::string& user) {
  struct passwd* pw = user.empty() ? getpwuid(geteuid()) : getpwnam(user.c_str());
  struct group* lp = getgrnam("lp");
  if (!pw || !lp) fail("makeUserDirectory: no account " + user + " or no group lp");
  if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) fail("makeUserDirectory: cannot create " + path);
  if (chown(path.c_str(), pw->pw_uid, lp->gr_gid) != 0 || chmod(path.c_str(), 02750) != 0)
    fail("makeUserDirectory: cannot set owner and mode of " + path);
}

// Reads the whole file in binary mode; a file that cannot be opened throws.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) fail("cannot read " + path + ": " + errnoText(errno));
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Loops over partial writes and retries after EINTR. On any other error it closes the descriptor,
// then throws.
void writeFile(const std::string& path, const std::string& data, unsigned mode) {
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  if (fd < 0) fail("cannot write " + path + ": " + errnoText(errno));
  size_t done = 0;
  while (done < data.size()) {
    ssize_t w = write(fd, data.data() + done, data.size() - done);
    if (w < 0) {
      if (errno == EINTR) continue;
      int e = errno;
      close(fd);
      fail("cannot write " + path + ": " + errnoText(e));
    }
    done += static_cast<size_t>(w);
  }
  // open() applies the umask; the caller asked for exactly `mode`.
  fchmod(fd, mode);
  close(fd);
}

// mkdtemp creates the directory with mode 0700. The chmod to 0755 lets processes of other accounts
// read and search it.
TempDir::TempDir(const std::string& prefix) {
  const char* tmp = std::getenv("TMPDIR");
  std::string base = (tmp && *tmp) ? tmp : "/tmp";
  std::string templ = base + "/" + prefix + "-XXXXXX";
  std::vector<char> buf(templ.begin(), templ.end());
  buf.push_back('\0');
  if (!mkdtemp(buf.data())) fail("mkdtemp " + templ + ": " + errnoText(errno));
  path_ = buf.data();
  chmod(path_.c_str(), 0755);
}

// Passing an error_code keeps remove_all from throwing, so the destructor never throws.
TempDir::~TempDir() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

}  // namespace harness
