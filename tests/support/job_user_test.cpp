// Whose job is it: a job's user name is whatever the client claimed ("lp -U someone") unless the
// scheduler authenticated it. Through the private scheduler, with real accounts: daemon keeps a
// printer configuration with a job name and a stored device login; nobody submits jobs in
// daemon's name. On a queue with the suite's operation policy such a job is not accepted; on a
// queue without it the job prints, but none of daemon's values reach the printer. daemon's own
// job on the policy's queue carries them, and on the other queue does not (the filters cannot
// rely on the job's user there).
#include <cups/cups.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <vector>
#include <regex>
#include <string>
#include <thread>

#include "harness.h"
#include "stored_value.h"
#include "system_settings.h"

namespace {

const std::string kJobName = "Daemon secret job";
const std::string kLogin = "daemon-login";

struct Path {
  const char* name;
  const char* ppd;
  bool pdf_document;
};

const Path kPaths[] = {
    {"PostScript", "ppd/norvik-c400-ps.ppd", false},
    {"Raster", "ppd/norvik-c400-ras.ppd", false},
    {"Pdf", "ppd/norvik-c400-pdf.ppd", true},
};

struct passwd account(const char* name) {
  struct passwd* pw = getpwnam(name);
  if (!pw) throw std::runtime_error(std::string("the test needs the account ") + name);
  return *pw;
}

// daemon's directory and printer configuration files, as the helper and the panel make them.
class VictimFiles {
 public:
  VictimFiles() : owner_(account("daemon")) {
    dir_ = std::string(norvik::data_root()) + "/daemon";
    struct group* lp = getgrnam("lp");
    if (!lp) throw std::runtime_error("no group lp");
    mkdir(dir_.c_str(), 0700);
    if (chown(dir_.c_str(), owner_.pw_uid, lp->gr_gid) != 0 || chmod(dir_.c_str(), 02750) != 0)
      throw std::runtime_error("cannot give " + dir_ + " to daemon");
  }
  ~VictimFiles() {
    for (const auto& f : files_) unlink(f.c_str());
    rmdir(dir_.c_str());
  }
  void config(const std::string& queue) {
    const std::string path = dir_ + "/" + queue + ".cfg";
    harness::writeFile(path,
                       "CustomJobName=" + kJobName + "\nUserLoginName=" + norvik::encrypt_stored_value(kLogin).value() +
                           "\nUserLoginPass=" + norvik::encrypt_stored_value("daemon-password").value() + "\n",
                       0640);
    if (chown(path.c_str(), owner_.pw_uid, static_cast<gid_t>(-1)) != 0) throw std::runtime_error("chown " + path);
    files_.push_back(path);
  }

 private:
  struct passwd owner_;
  std::string dir_;
  std::vector<std::string> files_;
};

// The state of job `id` on the private scheduler (an ipp_jstate_t), 0 when unknown.
int job_state(int id) {
  std::unique_ptr<http_t, decltype(&httpClose)> http(
      httpConnect2(harness::cupsServer().c_str(), ippPort(), nullptr, AF_UNSPEC, HTTP_ENCRYPTION_NEVER, 1, 10000,
                   nullptr),
      &httpClose);
  if (!http) throw std::runtime_error("cannot reach the private scheduler");
  ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr,
               ("ipp://localhost/jobs/" + std::to_string(id)).c_str());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, "root");
  std::unique_ptr<ipp_t, decltype(&ippDelete)> response(cupsDoRequest(http.get(), request, "/"), &ippDelete);
  ipp_attribute_t* state = response ? ippFindAttribute(response.get(), "job-state", IPP_TAG_ENUM) : nullptr;
  return state ? ippGetInteger(state, 0) : 0;
}

struct Submitted {
  bool accepted = false;
  std::string output;  // what the printer received, when the job was accepted
  std::string why;     // lp's messages
};

// `user` runs lp (as a process of that account, with no terminal to type a password on) for
// `queue`, claiming `claimed` as the job's user when it is not empty; waits for the job.
Submitted submit_as(const char* user, const std::string& claimed, const std::string& queue, const std::string& document,
                    const std::string& output_file) {
  harness::writeFile(output_file, "", 0664);
  if (chown(output_file.c_str(), account("lp").pw_uid, static_cast<gid_t>(-1)) != 0)
    throw std::runtime_error("chown " + output_file);
  struct passwd who = account(user);
  std::vector<std::string> argv = {"setsid",   "setpriv", "--reuid=" + std::to_string(who.pw_uid),
                                   "--regid=" + std::to_string(who.pw_gid), "--clear-groups",
                                   "env",      "-i",      "PATH=/usr/bin:/bin",
                                   "CUPS_SERVER=" + harness::cupsServer(),  "lp",
                                   "-d",       queue,     "-t",
                                   "Claimed"};
  if (!claimed.empty()) {
    argv.push_back("-U");
    argv.push_back(claimed);
  }
  argv.push_back(document);
  auto r = harness::runProgram(argv, "", {}, 60);
  Submitted s;
  s.why = r.out + r.err;
  std::smatch id;
  if (r.status != 0 || !std::regex_search(r.out, id, std::regex("request id is [^ ]+-([0-9]+)"))) return s;
  s.accepted = true;
  const int job = std::stoi(id[1]);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (job_state(job) < IPP_JSTATE_STOPPED && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(job_state(job), IPP_JSTATE_COMPLETED) << "job " << job << " of " << user;
  s.output = harness::readFile(output_file);
  return s;
}

bool carries_daemons_values(const std::string& output) {
  return output.find(kJobName) != std::string::npos || output.find(kLogin) != std::string::npos ||
         output.find("daemon-password") != std::string::npos;
}

class JobUser : public ::testing::TestWithParam<Path> {};

TEST_P(JobUser, OnlyAnAuthenticatedUsersJobsCarryTheirValues) {
  const Path& path = GetParam();
  harness::TempDir dir("norvik-job-user");
  std::string document = dir.file("doc.ps");
  harness::writeFile(document, harness::readFile(harness::fixturePath("docs/sample-3page.ps")), 0644);
  if (path.pdf_document) {
    document = dir.file("doc.pdf");
    auto gs = harness::runProgram({"ps2pdf", harness::fixturePath("docs/sample-3page.ps"), document});
    ASSERT_EQ(gs.status, 0) << gs.err;
    ASSERT_EQ(chmod(document.c_str(), 0644), 0);
  }
  const std::string with_policy = std::string("Auth") + path.name;
  const std::string without_policy = std::string("Open") + path.name;
  harness::addQueue(with_policy, harness::fixturePath(path.ppd), dir.file("auth.prn"));
  harness::addQueue(without_policy, harness::fixturePath(path.ppd), dir.file("open.prn"));
  auto admin = harness::runProgram({"lpadmin", "-p", without_policy, "-o", "printer-op-policy=default"}, "",
                                   {{"CUPS_SERVER", harness::cupsServer()}});
  ASSERT_EQ(admin.status, 0) << admin.err;
  VictimFiles victim;
  victim.config(with_policy);
  victim.config(without_policy);

  // nobody claims to be daemon.
  Submitted claimed = submit_as("nobody", "daemon", with_policy, document, dir.file("auth.prn"));
  EXPECT_FALSE(claimed.accepted) << "a job in daemon's name without daemon's password was accepted";
  EXPECT_FALSE(carries_daemons_values(claimed.output));
  Submitted open_claimed = submit_as("nobody", "daemon", without_policy, document, dir.file("open.prn"));
  ASSERT_TRUE(open_claimed.accepted) << open_claimed.why;
  EXPECT_FALSE(open_claimed.output.empty());
  EXPECT_FALSE(carries_daemons_values(open_claimed.output)) << "daemon's values went into another user's job";

  // daemon's own jobs: authenticated by the socket's peer credentials on the policy's queue.
  Submitted own = submit_as("daemon", "", with_policy, document, dir.file("auth.prn"));
  ASSERT_TRUE(own.accepted) << own.why;
  EXPECT_NE(own.output.find(kJobName), std::string::npos) << "the user's own job lost the job name";
  EXPECT_NE(own.output.find(kLogin), std::string::npos) << "the user's own job lost the stored login";
  Submitted own_open = submit_as("daemon", "", without_policy, document, dir.file("open.prn"));
  ASSERT_TRUE(own_open.accepted) << own_open.why;
  EXPECT_FALSE(carries_daemons_values(own_open.output)) << "a queue without the policy cannot vouch for its users";
}

INSTANTIATE_TEST_SUITE_P(ThreeFilters, JobUser, ::testing::ValuesIn(kPaths),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
