#include "cups_message.h"
#include "desktop_notification.h"

#include <dbus/dbus.h>

#include <cstdio>
#include <memory>

namespace norvik {

namespace {

// A libdbus error that frees itself.
struct BusError {
  BusError() { dbus_error_init(&error); }
  ~BusError() { dbus_error_free(&error); }
  bool set() const { return dbus_error_is_set(&error); }
  DBusError error;
};

// A private connection: closed and released when the call is done (after a flush, so the
// message has left the process).
struct ConnectionCloser {
  void operator()(DBusConnection* c) const {
    dbus_connection_close(c);
    dbus_connection_unref(c);
  }
};
struct MessageUnref {
  void operator()(DBusMessage* m) const { dbus_message_unref(m); }
};
struct PendingUnref {
  void operator()(DBusPendingCall* p) const { dbus_pending_call_unref(p); }
};

// D-Bus strings must be valid UTF-8 (libdbus aborts the process otherwise): any byte that
// breaks it becomes "?".
std::string valid_utf8(const std::string& text) {
  if (dbus_validate_utf8(text.c_str(), nullptr) && text.find('\0') == std::string::npos) return text;
  std::string out;
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    size_t length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    std::string piece = length && i + length <= text.size() ? text.substr(i, length) : std::string();
    if (c != 0 && !piece.empty() && dbus_validate_utf8(piece.c_str(), nullptr)) {
      out += piece;
      i += length;
    } else {
      out += '?';
      i++;
    }
  }
  return out;
}

}  // namespace

// Longest wait for the notifier's answer.
constexpr int kReplyWaitMs = 2000;

bool notify_desktop(const std::string& message) {
  BusError error;
  std::unique_ptr<DBusConnection, ConnectionCloser> bus(dbus_bus_get_private(DBUS_BUS_SYSTEM, &error.error));
  if (error.set()) stderr_printf("Connection Error (%s)", error.error.message);
  if (!bus) return false;
  // libdbus would end the whole process when the bus goes away; a filter decides for itself.
  dbus_connection_set_exit_on_disconnect(bus.get(), FALSE);

  const int owner = dbus_bus_request_name(bus.get(), kFilterBusName,
                                          DBUS_NAME_FLAG_ALLOW_REPLACEMENT | DBUS_NAME_FLAG_REPLACE_EXISTING |
                                              DBUS_NAME_FLAG_DO_NOT_QUEUE,
                                          &error.error);
  if (error.set()) {
    stderr_printf("Name Error (%s)", error.error.message);
    return false;
  }
  // Another filter may have taken the name in between; the message is sent all the same.
  if (owner != DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER && owner != DBUS_REQUEST_NAME_REPLY_ALREADY_OWNER)
    stderr_printf("DEBUG: The bus name %s is held by another filter; sending anyway.", kFilterBusName);

  std::unique_ptr<DBusMessage, MessageUnref> call(
      dbus_message_new_method_call(kNotifierName, kNotifierPath, kNotifierInterface, kNotifierMethod));
  if (!call) {
    write_stderr_line("Message Null");
    return false;
  }
  const std::string checked = valid_utf8(message);
  const char* text = checked.c_str();
  DBusPendingCall* pending_raw = nullptr;
  if (!dbus_message_append_args(call.get(), DBUS_TYPE_STRING, &text, DBUS_TYPE_INVALID) ||
      !dbus_connection_send_with_reply(bus.get(), call.get(), &pending_raw, kReplyWaitMs)) {
    write_stderr_line("Out Of Memory!");
    return false;
  }
  std::unique_ptr<DBusPendingCall, PendingUnref> pending(pending_raw);
  if (!pending) {
    write_stderr_line("Pending Call Null");
    return false;
  }
  write_stderr_line("Done sending message");
  dbus_connection_flush(bus.get());
  // The notifier asks the bus which account sent the call, which it can only do while this
  // connection is open: stay connected until the answer comes, at most kReplyWaitMs. The answer
  // itself is not looked at.
  dbus_pending_call_block(pending.get());
  return true;
}

}  // namespace norvik
