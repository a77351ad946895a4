// Values read straight from the raw option text of the job, as the scheduler wrote it.
#pragma once

#include <string>
#include <string_view>

namespace norvik::pcl {

// The value of `key` in the option text: found as "key=" (the key at the start of the text or
// after a blank), read up to the first blank that is not escaped, each backslash dropped and
// the character after it taken literally, cut to capacity - 1 bytes on a UTF-8 character
// boundary. Empty when the key is absent.
std::string find_raw_option(std::string_view options, std::string_view key, size_t capacity);

}  // namespace norvik::pcl
