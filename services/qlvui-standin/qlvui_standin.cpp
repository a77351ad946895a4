// norvik-qlvui-standin: stands in for the desktop notifier service of the printer maker.
//
//   norvik-qlvui-standin [--log FILE] [--user-bus TEMPLATE] [--filter-user NAME]
//
// Owns "com.norvik.qlvui" on the system bus and answers "showMessage" (interface
// "local.qlvd.qlvdbus", object "/") with an empty reply. The text is "<reason> <user>"; the
// stand-in shows the reason as a desktop notification to that user, through the standard
// notification service (org.freedesktop.Notifications) of the user's session bus, found at
// TEMPLATE with %u replaced by the user's uid (default /run/user/%u/bus). It runs as root so it
// can speak to each user's session as that user. With --log every call received is appended to
// FILE as one line: "path=... interface=... member=... signature=... text=..." (the text with
// "\" "\n" and other control bytes escaped). "ready" on standard output once the name is owned.
//
// What it accepts, whatever the bus policy lets through: calls from the account the scheduler
// runs filters as (NAME, default lp) only; texts of at most kMaxText bytes; reasons the filters
// send ("Connection", "Login", "Credit", "Quota", "Printer", or one or more of "\nColor Mode",
// "\nDuplex", "\nDorezuva"). Anything else is answered with an error and neither logged nor
// shown, so no other process can put words of its own on a user's desktop.
#include <dbus/dbus.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

struct MessageUnref {
  void operator()(DBusMessage* m) const { dbus_message_unref(m); }
};
using Message = std::unique_ptr<DBusMessage, MessageUnref>;

struct Options {
  std::string log;
  std::string user_bus = "/run/user/%u/bus";
  std::string filter_user = "lp";
};

// Longest text accepted: a reason and a user name (at most 256 bytes on this system).
constexpr size_t kMaxText = 320;

// True for the reasons the filters send: one word, or a run of the policy conflicts each after
// a line feed (every one at most once).
bool is_filter_reason(const std::string& reason) {
  for (const char* word : {"Connection", "Login", "Credit", "Quota", "Printer"})
    if (reason == word) return true;
  std::string rest = reason;
  bool any = false;
  for (const char* item : {"\nColor Mode", "\nDuplex", "\nDorezuva"}) {
    if (rest.compare(0, strlen(item), item) == 0) {
      rest.erase(0, strlen(item));
      any = true;
    }
  }
  return any && rest.empty();
}

// The uid of the process that sent `call`, from the bus; false when the bus cannot tell.
bool sender_uid(DBusConnection* bus, DBusMessage* call, uid_t* uid) {
  const char* sender = dbus_message_get_sender(call);
  if (!sender) return false;
  DBusError error;
  dbus_error_init(&error);
  unsigned long value = dbus_bus_get_unix_user(bus, sender, &error);
  if (dbus_error_is_set(&error)) {
    dbus_error_free(&error);
    return false;
  }
  *uid = static_cast<uid_t>(value);
  return true;
}

void reply_error(DBusConnection* bus, DBusMessage* call, const char* name, const char* text) {
  Message reply(dbus_message_new_error(call, name, text));
  if (reply) dbus_connection_send(bus, reply.get(), nullptr);
}

std::string escaped(const char* text) {
  std::string out;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; p++) {
    if (*p == '\\') out += "\\\\";
    else if (*p == '\n') out += "\\n";
    else if (*p < 0x20 || *p == 0x7f) {
      char hex[8];
      snprintf(hex, sizeof hex, "\\x%02x", *p);
      out += hex;
    } else out += static_cast<char>(*p);
  }
  return out;
}

void log_call(const Options& options, DBusMessage* call, const char* text) {
  if (options.log.empty()) return;
  FILE* log = fopen(options.log.c_str(), "a");
  if (!log) return;
  fprintf(log, "path=%s interface=%s member=%s signature=%s text=%s\n", dbus_message_get_path(call),
          dbus_message_get_interface(call) ? dbus_message_get_interface(call) : "",
          dbus_message_get_member(call), dbus_message_get_signature(call), text ? escaped(text).c_str() : "");
  fclose(log);
}

// Sends the notification to the user's session bus as that user, in a child process that drops
// root first. Waits for it (the child gives up after a few seconds).
void show_to_user(const Options& options, const std::string& user, const std::string& text) {
  struct passwd* pw = getpwnam(user.c_str());
  if (!pw || user.find('/') != std::string::npos) {
    fprintf(stderr, "qlvui-standin: no account \"%s\"; message not shown\n", user.c_str());
    return;
  }
  std::string path = options.user_bus;
  const size_t at = path.find("%u");
  if (at != std::string::npos) path.replace(at, 2, std::to_string(pw->pw_uid));
  struct stat st;
  if (stat(path.c_str(), &st) != 0) {
    fprintf(stderr, "qlvui-standin: %s has no session bus at %s; message not shown\n", user.c_str(), path.c_str());
    return;
  }
  const uid_t uid = pw->pw_uid;
  const gid_t gid = pw->pw_gid;
  pid_t child = fork();
  if (child < 0) return;
  if (child == 0) {
    if (initgroups(user.c_str(), gid) != 0 || setgid(gid) != 0 || setuid(uid) != 0) _exit(2);
    DBusError error;
    dbus_error_init(&error);
    DBusConnection* session = dbus_connection_open_private(("unix:path=" + path).c_str(), &error);
    if (!session || !dbus_bus_register(session, &error)) _exit(3);
    Message notify(dbus_message_new_method_call("org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                                                "org.freedesktop.Notifications", "Notify"));
    if (!notify) _exit(4);
    const char* app = "Norvik printer";
    dbus_uint32_t replaces = 0;
    const char* icon = "printer";
    const char* summary = "Print job not printed";
    const char* body = text.c_str();
    dbus_int32_t timeout = -1;
    DBusMessageIter args, actions, hints;
    dbus_message_iter_init_append(notify.get(), &args);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &app);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_UINT32, &replaces);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &icon);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &summary);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &body);
    dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "s", &actions);
    dbus_message_iter_close_container(&args, &actions);
    dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &hints);
    dbus_message_iter_close_container(&args, &hints);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_INT32, &timeout);
    DBusMessage* reply = dbus_connection_send_with_reply_and_block(session, notify.get(), 3000, &error);
    if (reply) dbus_message_unref(reply);
    dbus_connection_close(session);
    _exit(reply ? 0 : 5);
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    fprintf(stderr, "qlvui-standin: the notification for %s was not delivered\n", user.c_str());
}

// Answers one showMessage call and shows its text.
void handle_show_message(const Options& options, DBusConnection* bus, DBusMessage* call) {
  DBusError error;
  dbus_error_init(&error);
  const char* text = nullptr;
  if (!dbus_message_get_args(call, &error, DBUS_TYPE_STRING, &text, DBUS_TYPE_INVALID)) {
    Message reply(dbus_message_new_error(call, DBUS_ERROR_INVALID_ARGS, "showMessage takes one string"));
    if (reply) dbus_connection_send(bus, reply.get(), nullptr);
    dbus_error_free(&error);
    return;
  }
  // Only the scheduler's filters may speak to users through the notifier.
  struct passwd* filter_account = getpwnam(options.filter_user.c_str());
  uid_t uid = 0;
  if (!filter_account || !sender_uid(bus, call, &uid) || uid != filter_account->pw_uid) {
    reply_error(bus, call, DBUS_ERROR_ACCESS_DENIED, "showMessage is for the printer filters only");
    fprintf(stderr, "qlvui-standin: a showMessage call from another account was refused\n");
    return;
  }
  // "<reason> <user>": the user is the last word; the reason may begin with line breaks.
  const std::string message = text;
  const size_t space = message.rfind(' ');
  if (message.size() > kMaxText || space == std::string::npos || !is_filter_reason(message.substr(0, space))) {
    reply_error(bus, call, DBUS_ERROR_INVALID_ARGS, "not a message of the printer filters");
    fprintf(stderr, "qlvui-standin: a showMessage text that the filters do not send was refused\n");
    return;
  }
  log_call(options, call, text);
  Message reply(dbus_message_new_method_return(call));
  if (reply) dbus_connection_send(bus, reply.get(), nullptr);
  dbus_connection_flush(bus);

  std::string reason = message.substr(0, space);
  while (!reason.empty() && reason[0] == '\n') reason.erase(0, 1);
  show_to_user(options, message.substr(space + 1), reason);
}

}  // namespace

int main(int argc, char* argv[]) {
  Options options;
  for (int i = 1; i < argc; i++) {
    std::string arg = argv[i];
    if (arg == "--log" && i + 1 < argc) options.log = argv[++i];
    else if (arg == "--user-bus" && i + 1 < argc) options.user_bus = argv[++i];
    else if (arg == "--filter-user" && i + 1 < argc) options.filter_user = argv[++i];
    else {
      fprintf(stderr, "usage: %s [--log FILE] [--user-bus TEMPLATE] [--filter-user NAME]\n", argv[0]);
      return 2;
    }
  }
  setvbuf(stdout, nullptr, _IOLBF, 0);

  DBusError error;
  dbus_error_init(&error);
  DBusConnection* bus = dbus_bus_get_private(DBUS_BUS_SYSTEM, &error);
  if (!bus) {
    fprintf(stderr, "qlvui-standin: no system bus: %s\n", error.message);
    return 1;
  }
  dbus_connection_set_exit_on_disconnect(bus, FALSE);
  int owner = dbus_bus_request_name(bus, "com.norvik.qlvui", DBUS_NAME_FLAG_DO_NOT_QUEUE, &error);
  if (owner != DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER) {
    fprintf(stderr, "qlvui-standin: cannot own com.norvik.qlvui: %s\n",
            dbus_error_is_set(&error) ? error.message : "the name is taken");
    return 1;
  }
  puts("ready");

  while (dbus_connection_read_write(bus, -1)) {
    while (DBusMessage* raw = dbus_connection_pop_message(bus)) {
      Message message(raw);
      if (dbus_message_is_method_call(message.get(), "local.qlvd.qlvdbus", "showMessage") &&
          strcmp(dbus_message_get_path(message.get()), "/") == 0) {
        handle_show_message(options, bus, message.get());
      } else if (dbus_message_get_type(message.get()) == DBUS_MESSAGE_TYPE_METHOD_CALL) {
        Message reply(dbus_message_new_error(message.get(), DBUS_ERROR_UNKNOWN_METHOD, "unknown method"));
        if (reply) dbus_connection_send(bus, reply.get(), nullptr);
      }
    }
  }
  return 0;
}
