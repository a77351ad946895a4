#include "network_fixtures.h"

#include <arpa/inet.h>
#include <cjson/cJSON.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace network_testing {

namespace {

// A file that cannot be opened gives an empty list, so a log not yet written reads as no lines.
std::vector<std::string> lines_of(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// Runs the command with empty standard input, no added environment and a 60-second limit. Any
// nonzero status throws with the command's standard error attached.
void run_checked(const std::vector<std::string>& argv, const std::string& what) {
  auto r = harness::runProgram(argv, "", {}, 60);
  if (r.status != 0) throw std::runtime_error(what + " failed: " + r.err);
}

}  // namespace

BackgroundProcess::BackgroundProcess(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
                                     const std::string& output_file) {
  // The pointers point into the strings of argv. The child gets its own copy of this memory at
  // fork, so they stay valid up to execvp.
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  // The output file exists before the process starts, so it can be read at once.
  if (!output_file.empty()) {
    // The file is created and closed at once, so readers such as wait_for_file callers and
    // Notifier's readFile loop never find it missing.
    int created = open(output_file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (created >= 0) close(created);
  }
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    // The child leads its own process group, so the destructor's kill(-pid_) also reaches any
    // processes it starts.
    setpgid(0, 0);
    for (const auto& [k, v] : env) setenv(k.c_str(), v.c_str(), 1);
    // Standard output and standard error both append to the same file, or go to /dev/null when no
    // file is given.
    int out = open(output_file.empty() ? "/dev/null" : output_file.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    int in = open("/dev/null", O_RDONLY);
    if (out >= 0) {
      dup2(out, 1);
      dup2(out, 2);
    }
    if (in >= 0) dup2(in, 0);
    execvp(args[0], args.data());
    // If exec fails, the child leaves without running the parent's destructors or test code, and
    // wait() then reports 127.
    _exit(127);
  }
}

BackgroundProcess::~BackgroundProcess() {
  // Only a child not yet reaped is stopped. Its group gets SIGTERM, up to 5 seconds to exit, then
  // SIGKILL and a blocking waitpid.
  if (pid_ > 0 && status_ < 0) {
    kill(-pid_, SIGTERM);
    if (wait(5) < 0) {
      kill(-pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
}

// A zero-second wait checks once. A child found exited is reaped, and its status is kept in
// status_.
bool BackgroundProcess::running() { return wait(0) < 0; }

int BackgroundProcess::wait(int seconds) {
  if (status_ >= 0) return status_;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  for (;;) {
    int status = 0;
    pid_t r = waitpid(pid_, &status, WNOHANG);
    if (r == pid_) {
      // The status is cached because a reaped child cannot be waited for again. A signal death
      // maps to 128 plus the signal number, so SIGTERM (15) gives 143.
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      return status_;
    }
    // The deadline is checked after each poll. With 0 seconds there is exactly one waitpid, and -1
    // means still running.
    if (std::chrono::steady_clock::now() >= deadline) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

void wait_for_file(const std::string& path, int seconds, const std::string& what) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  struct stat st;
  // Existence is enough. The creator may still be writing, so callers read the contents
  // afterwards.
  while (stat(path.c_str(), &st) != 0) {
    if (std::chrono::steady_clock::now() >= deadline) throw std::runtime_error(what + " did not start");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

TestCa::TestCa(const std::string& name) {
  cert_ = dir_.file("ca.pem");
  key_ = dir_.file("ca.key");
  // An unencrypted P-256 key and a self-signed certificate valid for two days, marked as a CA that
  // may sign certificates.
  run_checked({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
               "-keyout", key_, "-out", cert_, "-days", "2", "-subj", "/CN=" + name, "-addext",
               "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign,cRLSign"},
              "openssl (test CA)");
  // The certificate is made readable by every user. The key keeps the mode openssl gave it.
  chmod(cert_.c_str(), 0644);
}

// Returns {certificate, key}. Files are named after `name`, so issuing the same name twice from
// one CA overwrites the first pair.
std::pair<std::string, std::string> TestCa::issue(const std::string& name, const std::string& subject_alt_names) {
  const std::string key = dir_.file(name + ".key"), csr = dir_.file(name + ".csr"), cert = dir_.file(name + ".pem"),
                    ext = dir_.file(name + ".ext");
  harness::writeFile(ext, "subjectAltName=" + subject_alt_names + "\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n");
  run_checked({"openssl", "req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", key,
               "-out", csr, "-subj", "/CN=" + name},
              "openssl (server key)");
  // -CAcreateserial writes a serial file beside the CA on first use, so later issues from the same
  // CA get distinct serials.
  run_checked({"openssl", "x509", "-req", "-in", csr, "-CA", cert_, "-CAkey", key_, "-CAcreateserial", "-out", cert,
               "-days", "2", "-extfile", ext},
              "openssl (server certificate)");
  return {cert, key};
}

HttpsServer::HttpsServer(const std::string& cert, const std::string& key, const std::map<std::string, std::string>& replies,
                         const std::map<std::string, int>& statuses) {
  // The table is keyed by the user name the script will look up. A user missing from `statuses`
  // gets status 200.
  cJSON* table = cJSON_CreateObject();
  for (const auto& [user, body] : replies) {
    cJSON* reply = cJSON_AddObjectToObject(table, user.c_str());
    auto status = statuses.find(user);
    cJSON_AddNumberToObject(reply, "status", status == statuses.end() ? 200 : status->second);
    cJSON_AddStringToObject(reply, "body", body.c_str());
  }
  char* text = cJSON_PrintUnformatted(table);
  harness::writeFile(dir_.file("replies.json"), text);
  cJSON_free(text);
  cJSON_Delete(table);
  harness::writeFile(dir_.file("requests.log"), "");

  // The script writes the port file once it listens, so the port file, not process start, marks
  // the server as ready.
  process_ = std::make_unique<BackgroundProcess>(
      std::vector<std::string>{"/usr/bin/python3", NORVIK_TEST_SERVER_SCRIPT, "--cert", cert, "--key", key, "--port-file",
                               dir_.file("port"), "--log", dir_.file("requests.log"), "--replies",
                               dir_.file("replies.json")},
      std::map<std::string, std::string>{}, dir_.file("server.err"));
  try {
    wait_for_file(dir_.file("port"), 20, "the HTTPS test server");
  } catch (const std::exception&) {
    throw std::runtime_error("the HTTPS test server did not start: " + harness::readFile(dir_.file("server.err")));
  }
  // The port is the one the script chose and wrote to the file.
  port_ = std::stoi(harness::readFile(dir_.file("port")));
}

std::vector<HttpsServer::Request> HttpsServer::requests() const {
  std::vector<Request> requests;
  for (const auto& line : lines_of(dir_.file("requests.log"))) {
    cJSON* record = cJSON_Parse(line.c_str());
    // A line that does not parse as JSON is skipped rather than failing the call.
    if (!record) continue;
    Request r;
    r.path = cJSON_GetObjectItem(record, "path")->valuestring;
    // The server logs the body as Latin-1 so every byte survives; back to bytes here.
    std::string latin = cJSON_GetObjectItem(record, "body")->valuestring;
    for (size_t i = 0; i < latin.size(); i++) {
      unsigned char c = latin[i];
      if (c < 0x80) r.body += static_cast<char>(c);
      else if (i + 1 < latin.size()) r.body += static_cast<char>(((c & 0x03) << 6) | (latin[++i] & 0x3f));
    }
    cJSON* headers = cJSON_GetObjectItem(record, "headers");
    // Header names are stored exactly as logged, so lookups must use the script's spelling, such
    // as "accept" in lower case.
    for (cJSON* h = headers ? headers->child : nullptr; h; h = h->next) r.headers[h->string] = h->valuestring;
    requests.push_back(r);
    cJSON_Delete(record);
  }
  return requests;
}

SilentServer::SilentServer() {
  // Port 0 on loopback lets the kernel choose, and getsockname then reads the choice. The socket
  // listens but never accepts, so connections complete in the backlog and wait forever for a
  // reply.
  fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd_, 16) != 0 ||
      getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
    throw std::runtime_error("the silent server could not listen");
  port_ = ntohs(addr.sin_port);
}

SilentServer::~SilentServer() {
  if (fd_ >= 0) close(fd_);
}

int closed_port() {
  // The port is bound without listen and then closed, so a connection to it at once is refused
  // rather than left waiting.
  int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
    throw std::runtime_error("no free port");
  close(fd);
  return ntohs(addr.sin_port);
}

PrivateSystemBus::PrivateSystemBus(const std::string& lax_policy) {
  // The socket sits in the fixture's own directory, and its path becomes the bus address.
  const std::string socket_path = dir_.file("system_bus_socket");
  // The default policy of the system bus (deny owning names and calling methods unless a policy
  // file allows it), then the policy file that ships.
  const std::string config =
      "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN\"\n"
      " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
      "<busconfig>\n"
      "  <type>system</type>\n"
      "  <listen>unix:path=" + socket_path + "</listen>\n"
      "  <auth>EXTERNAL</auth>\n"
      "  <policy context=\"default\">\n"
      "    <allow user=\"*\"/>\n"
      "    <deny own=\"*\"/>\n"
      "    <deny send_type=\"method_call\"/>\n"
      "    <allow send_type=\"signal\"/>\n"
      "    <allow send_requested_reply=\"true\" send_type=\"method_return\"/>\n"
      "    <allow send_requested_reply=\"true\" send_type=\"error\"/>\n"
      "    <allow receive_type=\"method_call\"/>\n"
      "    <allow receive_type=\"method_return\"/>\n"
      "    <allow receive_type=\"error\"/>\n"
      "    <allow receive_type=\"signal\"/>\n"
      "    <allow send_destination=\"org.freedesktop.DBus\" send_interface=\"org.freedesktop.DBus\"/>\n"
      "    <allow send_destination=\"org.freedesktop.DBus\" send_interface=\"org.freedesktop.DBus.Introspectable\"/>\n"
      "  </policy>\n"
      "  <include>" NORVIK_DBUS_POLICY "</include>\n" +
      lax_policy + "</busconfig>\n";
  // lax_policy goes after the shipped policy file and before the closing tag.
  harness::writeFile(dir_.file("system.conf"), config);
  daemon_ = std::make_unique<BackgroundProcess>(
      std::vector<std::string>{"dbus-daemon", "--nofork", "--nopidfile", "--config-file=" + dir_.file("system.conf")},
      std::map<std::string, std::string>{}, dir_.file("daemon.log"));
  try {
    wait_for_file(socket_path, 20, "the private dbus-daemon");
  } catch (const std::exception&) {
    throw std::runtime_error("the private dbus-daemon did not start: " + harness::readFile(dir_.file("daemon.log")));
  }
  chmod(socket_path.c_str(), 0777);  // filters run as lp connect too
  address_ = "unix:path=" + socket_path;
}

Notifier::Notifier(const PrivateSystemBus& bus, const std::string& user_bus_template) {
  std::vector<std::string> argv = {NORVIK_STANDIN_PATH, "--log", dir_.file("calls.log")};
  if (!user_bus_template.empty()) {
    argv.push_back("--user-bus");
    argv.push_back(user_bus_template);
  }
  process_ = std::make_unique<BackgroundProcess>(
      argv, std::map<std::string, std::string>{{"DBUS_SYSTEM_BUS_ADDRESS", bus.address()}}, dir_.file("standin.out"));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (harness::readFile(dir_.file("standin.out")).find("ready") == std::string::npos) {
    if (!process_->running() || std::chrono::steady_clock::now() >= deadline)
      throw std::runtime_error("the notifier stand-in did not start: " + harness::readFile(dir_.file("standin.out")));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

std::vector<std::string> Notifier::calls() const { return lines_of(dir_.file("calls.log")); }

// Returns as soon as `count` lines exist, or whatever is there at the deadline, which may be
// fewer. Callers check the size themselves.
std::vector<std::string> Notifier::wait_for_calls(size_t count, int seconds) const {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  auto lines = calls();
  while (lines.size() < count && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    lines = calls();
  }
  return lines;
}

std::string show_message_line(const std::string& text) {
  std::string escaped;
  for (char c : text) {
    if (c == '\\') escaped += "\\\\";
    else if (c == '\n') escaped += "\\n";
    else escaped += c;
  }
  return "path=/ interface=local.qlvd.qlvdbus member=showMessage signature=s text=" + escaped;
}

// Any existing file is kept in memory before the new text replaces it.
SystemSettings::SystemSettings(const std::string& text) : path_(NORVIK_SYSTEM_CONFIG_PATH) {
  std::ifstream in(path_);
  if (in) {
    std::ostringstream old;
    old << in.rdbuf();
    old_ = old.str();
    had_old_ = true;
  }
  harness::writeFile(path_, text, 0644);
}

SystemSettings::~SystemSettings() {
  // The earlier content is written back, or the file is removed if none existed, so one test's
  // settings never outlive its fixture.
  if (had_old_) harness::writeFile(path_, old_, 0644);
  else unlink(path_.c_str());
}

// The same wrapper the server sends, with a line break after the declaration and VersionNumber
// ahead of Policies.
std::string login_reply(const std::string& policies_json, const std::string& version) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<string xmlns=\"http://schemas.microsoft.com/2003/10/Serialization/\">"
         "{\"VersionNumber\":\"" + version + "\",\"Policies\":" + policies_json + "}</string>";
}

// A prefix for argv: the command after "--" runs with the real and effective user and group set to
// `user`, with that user's supplementary groups.
std::vector<std::string> as_user(const std::string& user) {
  return {"setpriv", "--reuid=" + user, "--regid=" + user, "--init-groups", "--"};
}

}  // namespace network_testing
