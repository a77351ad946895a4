// Real network components for the tests, all on 127.0.0.1 or private sockets: a test
// certificate authority made with OpenSSL, the HTTPS test server (Ledgerline login replies from
// a table, analytics collector), a server that accepts connections and never answers, a port
// that nobody listens on, a private system-style D-Bus daemon with the policy file that ships,
// and the notifier stand-in on it. Anything that cannot be started throws, so the test fails.
#pragma once

#include <sys/types.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "harness.h"

namespace network_testing {

// A process started in the background (its own process group), ended when the object goes.
class BackgroundProcess {
 public:
  // Runs argv (argv[0] looked up in PATH) with `env` added; standard output and error go to
  // `output_file` (or /dev/null when empty).
  BackgroundProcess(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env = {},
                    const std::string& output_file = "");
  ~BackgroundProcess();
  BackgroundProcess(const BackgroundProcess&) = delete;
  BackgroundProcess& operator=(const BackgroundProcess&) = delete;
  pid_t pid() const { return pid_; }
  bool running();
  // Waits up to `seconds` for the process to end; its exit code, or -1 when it is still running.
  int wait(int seconds);

 private:
  pid_t pid_ = -1;
  int status_ = -1;
};

// Waits (bounded, up to `seconds`) until `path` exists; throws with `what` when it never does.
void wait_for_file(const std::string& path, int seconds, const std::string& what);

// A certificate authority made for the test run, and server certificates signed by it.
class TestCa {
 public:
  explicit TestCa(const std::string& name = "Norvik Test CA");
  // PEM file of the CA certificate (readable by everyone, so filters run as lp can use it).
  const std::string& certificate() const { return cert_; }
  // Makes a server key and certificate for `subject_alt_names` (e.g. "IP:127.0.0.1");
  // returns {certificate, key} paths.
  std::pair<std::string, std::string> issue(const std::string& name, const std::string& subject_alt_names);

 private:
  harness::TempDir dir_{"norvik-ca"};
  std::string cert_, key_;
};

// The HTTPS test server (tests/network/https_test_server.py) on 127.0.0.1.
class HttpsServer {
 public:
  // `replies`: userID -> reply body (status 200); `statuses` overrides the status of a user.
  HttpsServer(const std::string& cert, const std::string& key, const std::map<std::string, std::string>& replies = {},
              const std::map<std::string, int>& statuses = {});
  int port() const { return port_; }
  std::string url() const { return "https://127.0.0.1:" + std::to_string(port_); }

  struct Request {
    std::string path;
    std::string body;
    std::map<std::string, std::string> headers;  // lower-case names
  };
  // Every POST received so far, in order.
  std::vector<Request> requests() const;

 private:
  harness::TempDir dir_{"norvik-https"};
  std::unique_ptr<BackgroundProcess> process_;
  int port_ = 0;
};

// A TCP server on 127.0.0.1 whose connections are accepted by the kernel and never answered.
class SilentServer {
 public:
  SilentServer();
  ~SilentServer();
  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// A port on 127.0.0.1 that nobody listens on.
int closed_port();

// A private dbus-daemon configured like the system bus (deny by default) with the policy file
// that ships with the notifier stand-in.
class PrivateSystemBus {
 public:
  // `lax_policy` adds rules after the shipped policy file (for tests of what a service does
  // itself when a bus lets more through than the shipped policy).
  explicit PrivateSystemBus(const std::string& lax_policy = "");
  // The value for DBUS_SYSTEM_BUS_ADDRESS.
  const std::string& address() const { return address_; }

 private:
  harness::TempDir dir_{"norvik-bus"};
  std::unique_ptr<BackgroundProcess> daemon_;
  std::string address_;
};

// The notifier stand-in, run as root on the bus, recording each call in its log.
class Notifier {
 public:
  explicit Notifier(const PrivateSystemBus& bus, const std::string& user_bus_template = "");
  // The log lines so far ("path=/ interface=... member=... signature=s text=...").
  std::vector<std::string> calls() const;
  // Waits (bounded) until at least `count` calls were logged, and returns them.
  std::vector<std::string> wait_for_calls(size_t count, int seconds = 10) const;

 private:
  harness::TempDir dir_{"norvik-notifier"};
  std::unique_ptr<BackgroundProcess> process_;
};

// The log line the stand-in writes for a showMessage call with `text`.
std::string show_message_line(const std::string& text);

// The system settings file of the test build, written for one test and restored after it.
class SystemSettings {
 public:
  explicit SystemSettings(const std::string& text);
  ~SystemSettings();

 private:
  std::string path_;
  std::string old_;
  bool had_old_ = false;
};

// A Ledgerline login reply: the JSON policy wrapped as the service wraps it.
std::string login_reply(const std::string& policies_json, const std::string& version = "5.2");

// The argv prefix that runs a program as user `user` (setpriv).
std::vector<std::string> as_user(const std::string& user);

}  // namespace network_testing
