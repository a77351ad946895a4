// The Ledgerline login: one HTTPS POST of the user's credentials, and the job policy read from
// the reply.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ledgerline.h"
#include "login_exchange.h"

namespace norvik {

// Logs in with the settings (one attempt) and returns the user's policy. On failure the user is
// told through the desktop notification ("Connection <user>" when the server could not be
// reached or the transfer failed, "Login <user>" when the reply is unusable or too large) and
// nothing is returned: the job is to be refused. The password never reaches standard error.
std::optional<LedgerlinePolicy> ledgerline_login(const LedgerlineSettings& settings);

}  // namespace norvik
