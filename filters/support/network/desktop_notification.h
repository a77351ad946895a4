// The desktop notification of a refused job: one D-Bus method call to the notifier service on
// the system bus (the only code that includes D-Bus).
#pragma once

#include <string>

namespace norvik {

// The call the notifier service answers.
constexpr const char* kNotifierName = "com.norvik.qlvui";
constexpr const char* kNotifierPath = "/";
constexpr const char* kNotifierInterface = "local.qlvd.qlvdbus";
constexpr const char* kNotifierMethod = "showMessage";
// The name a filter takes on the bus while it sends.
constexpr const char* kFilterBusName = "com.norvik.filter";

// Sends `message` (reason, a space, the job's user) to the notifier: connects to the system
// bus, takes the name com.norvik.filter (replaceable, so two filters that refuse jobs at the
// same moment both get their message out), and sends showMessage with the text as its one
// string argument, asking for a reply that is waited for at most two seconds (so that the
// notifier can ask the bus who is calling) and never looked at. Returns false, after its
// message on standard error, when the bus cannot be reached, the name is refused or the call
// cannot be sent; the caller then refuses the job as it would have anyway. Never exits.
bool notify_desktop(const std::string& message);

}  // namespace norvik
