// Test harness for the Norvik filters: running programs and filters the way
// CUPS does, and printing through the private CUPS scheduler that the
// `private_cupsd` CTest fixture starts (scripts/cups-start.sh).
//
// Every failure to set something up throws std::runtime_error, so a test that
// cannot reach its component fails loudly instead of passing or skipping.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace harness {

struct ProcessResult {
  std::string out;
  std::string err;
  int status = -1;        // exit code, or -signal when killed by a signal
  bool timedOut = false;  // killed because it ran past its time limit
};

// Runs argv[0] (looked up in PATH when it has no '/') without a shell.
// `input` is fed to stdin while stdout and stderr are collected, all three
// through poll(), so tens of megabytes in both directions do not deadlock.
// `env` entries are added to, or override, the current environment. A
// program still running after `timeoutSeconds` (<= 0: no limit) is killed
// with its whole process group: status becomes -SIGKILL, timedOut true.
// Throws std::runtime_error if the program cannot be started.
ProcessResult runProgram(const std::vector<std::string>& argv, const std::string& input = "",
                         const std::map<std::string, std::string>& env = {}, int timeoutSeconds = 60);

// Runs a CUPS filter as the scheduler does: execv(program, cupsArgs) with
// cupsArgs = {printer, job-id, user, title, copies, options[, file]}, so
// argv[0] is the queue name. The environment is the current one plus
// PRINTER, CHARSET=utf-8, CUPS_DATADIR and AUTH_USERNAME=<user> (the scheduler's mark of a job
// whose user authenticated) defaults (and CUPS_SERVERROOT /
// CUPS_SERVERBIN of the private scheduler when NORVIK_CUPS_STATE_DIR is set),
// then `env` (e.g. PPD, CONTENT_TYPE, FINAL_CONTENT_TYPE) on top.
ProcessResult runFilter(const std::string& program, const std::vector<std::string>& cupsArgs, const std::string& input,
                        const std::map<std::string, std::string>& env = {}, int timeoutSeconds = 60);

// The private scheduler's socket from $CUPS_SERVER. Throws if it is unset,
// names the machine's own scheduler, or does not answer an IPP request.
std::string cupsServer();

// The private scheduler's state directory from $NORVIK_CUPS_STATE_DIR
// (logs, ServerBin). Throws if unset or not made by scripts/cups-start.sh.
std::string cupsStateDir();

// ServerBin of the private scheduler: cupsStateDir() + "/lib".
std::string cupsServerBin();

// Adds or replaces a queue on the private scheduler (scripts/cups-add-queue.sh).
void addQueue(const std::string& queue, const std::string& ppdPath, const std::string& outputFile);

struct PrintedJob {
  int jobId = 0;
  std::string output;        // what the queue's file device received (empty for a queue of an
                             // IPP printer, whose output is the printer's own)
  std::string errorLogTail;  // this job's lines of the scheduler's error log
  bool completed = false;    // job-state reached "completed"
  std::string state;         // final job-state keyword, e.g. "completed", "aborted"
};

// Prints `file` to `queue` on the private scheduler with the given options
// and waits for the job to finish (completed, aborted, canceled or stopped).
// The queue's output file is emptied first. A job that does not complete is
// returned with completed=false and the log lines explaining why; on timeout
// the job is cancelled.
PrintedJob printFile(const std::string& queue, const std::string& file,
                     const std::vector<std::pair<std::string, std::string>>& options, const std::string& title = "",
                     int timeoutSeconds = 60);

// Prints `file` to `queue` with the lp command as the running account, with its own
// environment (HOME included), so the account's CUPS defaults (~/.cups/lpoptions) apply as
// they do to a job the user prints; `options` are added with -o. Waits as printFile does; a
// job lp could not submit comes back with state "not-submitted" and lp's output in the log.
PrintedJob printWithLp(const std::string& queue, const std::string& file,
                       const std::vector<std::pair<std::string, std::string>>& options = {},
                       const std::string& title = "", int timeoutSeconds = 60);

// Sets the user's CUPS defaults for `queue` with the lpoptions command (-o keyword=value for each
// entry, as a user types it or the Print Panel runs it), then prints `file` with the defaults
// lpoptions reports for the queue as its options, as lp does. The defaults live in a private
// directory (HOME and CUPS_SERVERROOT point there for lpoptions), never in the machine's own
// configuration. Throws when lpoptions fails.
PrintedJob printWithLpoptions(const std::string& queue, const std::string& file,
                              const std::vector<std::pair<std::string, std::string>>& defaults,
                              const std::string& title = "", int timeoutSeconds = 60);

// Absolute path of a file under tests/fixtures; throws if it does not exist.
std::string fixturePath(const std::string& relative);

// Absolute path of a file under scripts/ in the source tree.
std::string scriptPath(const std::string& name);

// A user's directory in the data root as the privileged helper makes it: owned by `user` (the
// running account when empty), group lp, mode 2750; an existing one is given the same owner,
// group and mode. Throws on failure.
void makeUserDirectory(const std::string& path, const std::string& user = "");

std::string readFile(const std::string& path);  // throws if unreadable
void writeFile(const std::string& path, const std::string& data, unsigned mode = 0644);

// A fresh directory under $TMPDIR (or /tmp), mode 0755 so user lp can
// traverse it; removed with its contents on destruction.
class TempDir {
 public:
  explicit TempDir(const std::string& prefix = "norvik-test");
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

}  // namespace harness
