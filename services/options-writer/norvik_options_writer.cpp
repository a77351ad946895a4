// norvik-options-writer: changes the installed (hardware) options of one local print queue.
//
//   pkexec norvik-options-writer QUEUE KEYWORD=CHOICE...
//   sudo -k -S -p '' -- norvik-options-writer QUEUE KEYWORD=CHOICE...
//
// Run as root through polkit (action com.norvik.driver.options-writer) or sudo. It accepts only
// a queue the scheduler has as a local queue (not a remote or discovered one), and for it only
// keywords of the options in its PPD's "InstallableOptions" group, each with one of that
// option's own choice names; anything else is refused before anything runs. The change is made
// the scheduler's way, `lpadmin -p QUEUE -o KEYWORD=CHOICE...`, run directly (no shell) by its
// absolute path, so that it lasts across restarts of the scheduler. Status 0 when lpadmin
// succeeded; otherwise a message on standard error and status 1 (2 for a refused request).
// The scheduler is the system default, or the one the system settings file names (CupsServer).
#include <cups/cups.h>
#include <cups/ppd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "system_settings.h"

extern char** environ;

namespace {

constexpr int kRefused = 2;
const char* kLpadmin = "/usr/sbin/lpadmin";

int refuse(const char* format, const std::string& detail = "") {
  fprintf(stderr, "norvik-options-writer: ");
  fprintf(stderr, format, detail.c_str());
  fputc('\n', stderr);
  return kRefused;
}

// A name that can only ever be one argument of one option: printable ASCII without blanks,
// quotes, backslashes or the separators of option texts, not starting with "-".
bool plain_name(const std::string& text) {
  if (text.empty() || text.size() > 127 || text[0] == '-') return false;
  for (unsigned char c : text)
    if (c <= 0x20 || c >= 0x7f || strchr("\"'\\;&|`$<>(){}[]*?!#=,/", c)) return false;
  return true;
}

// True when `queue` is one of the scheduler's own (local) queues.
bool local_queue(const std::string& queue) {
  cups_dest_t* dests = nullptr;
  const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
  bool found = false;
  for (int i = 0; i < count && !found; i++) {
    if (dests[i].instance || queue != dests[i].name) continue;
    const char* type = cupsGetOption("printer-type", dests[i].num_options, dests[i].options);
    const long bits = type ? strtol(type, nullptr, 10) : 0;
    found = type && !(bits & (CUPS_PRINTER_REMOTE | CUPS_PRINTER_DISCOVERED));
  }
  cupsFreeDests(count, dests);
  return found;
}

// The queue's installable options: keyword -> its choice names.
bool installable_options(const std::string& queue, std::vector<std::pair<std::string, std::vector<std::string>>>* out) {
  char path[1024] = "";
  time_t modified = 0;
  if (cupsGetPPD3(CUPS_HTTP_DEFAULT, queue.c_str(), &modified, path, sizeof(path)) != HTTP_STATUS_OK) return false;
  ppd_file_t* ppd = ppdOpenFile(path);
  unlink(path);
  if (!ppd) return false;
  for (int g = 0; g < ppd->num_groups; g++) {
    const ppd_group_t& group = ppd->groups[g];
    if (strcmp(group.name, "InstallableOptions") != 0) continue;
    for (int o = 0; o < group.num_options; o++) {
      const ppd_option_t& option = group.options[o];
      std::vector<std::string> choices;
      for (int c = 0; c < option.num_choices; c++) choices.emplace_back(option.choices[c].choice);
      out->emplace_back(option.keyword, std::move(choices));
    }
  }
  ppdClose(ppd);
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  // The scheduler to change: the system settings' CupsServer when the administrator set one
  // (pkexec and sudo pass no environment), else the library's default.
  const std::string server = norvik::system_setting("CupsServer", "");
  if (!server.empty()) {
    cupsSetServer(server.c_str());
    setenv("CUPS_SERVER", server.c_str(), 1);
  }
  if (argc < 3) return refuse("usage: norvik-options-writer QUEUE KEYWORD=CHOICE...%s");
  const std::string queue = argv[1];
  if (!plain_name(queue)) return refuse("the queue name is not usable%s");

  std::vector<std::pair<std::string, std::string>> changes;
  for (int i = 2; i < argc; i++) {
    const std::string arg = argv[i];
    const size_t eq = arg.find('=');
    if (eq == std::string::npos) return refuse("not KEYWORD=CHOICE: %s", arg);
    changes.emplace_back(arg.substr(0, eq), arg.substr(eq + 1));
    if (!plain_name(changes.back().first) || !plain_name(changes.back().second))
      return refuse("the option is not usable: %s", arg);
  }
  if (!local_queue(queue)) return refuse("%s is not a local queue of this scheduler", queue);
  std::vector<std::pair<std::string, std::vector<std::string>>> installable;
  if (!installable_options(queue, &installable)) return refuse("the PPD of %s cannot be read", queue);
  for (const auto& [keyword, choice] : changes) {
    const std::vector<std::string>* choices = nullptr;
    for (const auto& option : installable)
      if (option.first == keyword) choices = &option.second;
    if (!choices) return refuse("%s is not an installable option of the queue", keyword);
    bool known = false;
    for (const auto& name : *choices) known |= name == choice;
    if (!known) return refuse("%s is not a choice of that option", keyword + "=" + choice);
  }

  std::vector<std::string> words = {"lpadmin", "-p", queue};
  for (const auto& [keyword, choice] : changes) {
    words.push_back("-o");
    words.push_back(keyword + "=" + choice);
  }
  std::vector<char*> args;
  for (auto& w : words) args.push_back(w.data());
  args.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, kLpadmin, nullptr, nullptr, args.data(), environ) != 0) {
    perror("norvik-options-writer: lpadmin");
    return 1;
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return 1;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    fprintf(stderr, "norvik-options-writer: lpadmin failed\n");
    return 1;
  }
  return 0;
}
