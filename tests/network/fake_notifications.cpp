// A desktop notification service for the tests: owns org.freedesktop.Notifications on the
// session bus it is started on (DBUS_SESSION_BUS_ADDRESS), answers Notify with id 1 and appends
// each notification to the log file: "app=... summary=... body=..." (line feeds as "\n").
//
//   fake_notifications LOG
#include <dbus/dbus.h>

#include <cstdio>
#include <string>

namespace {

std::string escaped(const char* text) {
  std::string out;
  for (; *text; text++) out += *text == '\n' ? std::string("\\n") : std::string(1, *text);
  return out;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) return 2;
  setvbuf(stdout, nullptr, _IOLBF, 0);
  DBusError error;
  dbus_error_init(&error);
  DBusConnection* bus = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
  if (!bus || dbus_bus_request_name(bus, "org.freedesktop.Notifications", DBUS_NAME_FLAG_DO_NOT_QUEUE, &error) !=
                  DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER) {
    fprintf(stderr, "fake_notifications: %s\n", dbus_error_is_set(&error) ? error.message : "name taken");
    return 1;
  }
  puts("ready");
  while (dbus_connection_read_write(bus, -1)) {
    while (DBusMessage* message = dbus_connection_pop_message(bus)) {
      if (dbus_message_is_method_call(message, "org.freedesktop.Notifications", "Notify")) {
        DBusMessageIter args;
        const char* texts[5] = {"", "", "", "", ""};  // app, (id), icon, summary, body
        if (dbus_message_iter_init(message, &args)) {
          for (int i = 0; i < 5; i++) {
            if (dbus_message_iter_get_arg_type(&args) == DBUS_TYPE_STRING) dbus_message_iter_get_basic(&args, &texts[i]);
            dbus_message_iter_next(&args);
          }
        }
        if (FILE* log = fopen(argv[1], "a")) {
          fprintf(log, "app=%s summary=%s body=%s\n", texts[0], texts[3], escaped(texts[4]).c_str());
          fclose(log);
        }
        DBusMessage* reply = dbus_message_new_method_return(message);
        dbus_uint32_t id = 1;
        dbus_message_append_args(reply, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
        dbus_connection_send(bus, reply, nullptr);
        dbus_message_unref(reply);
      }
      dbus_message_unref(message);
    }
  }
  return 0;
}
