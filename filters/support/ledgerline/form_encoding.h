// Percent-encoding of form fields (application/x-www-form-urlencoded), as the Ledgerline login
// and the usage report send them.
#pragma once

#include <string>
#include <string_view>

namespace norvik {

// `text` percent-encoded for a form field (letters, digits and "-._~" stay as they are).
std::string form_encode(std::string_view text);

}  // namespace norvik
