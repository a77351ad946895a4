// The device login options of a job (KmUserLoginIDValue, KmUserLoginPasswordValue): hex text
// of a DES-CBC ciphertext made with the key and initial vector of the system settings file
// (LoginDesKey, LoginDesIV, 16 hex digits each). There is no built-in key: a key in the
// programs would let anyone decrypt the options, which every local user can read in the job's
// attributes unless the queue's policy keeps them private.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace norvik::pcl {

// Longest ciphertext accepted, in bytes (the plaintext is a login name or password).
constexpr size_t kMaxLoginCiphertext = 64;

// Decrypts one option value. Nothing unless the value is hex text of a whole number of
// 8-byte blocks, at most kMaxLoginCiphertext bytes; the text ends at the first zero byte of
// the plaintext (padding is not removed otherwise). Key material is cleared after use.
std::optional<std::string> decrypt_login_option(std::string_view hex);

// True when the system settings hold a well-formed LoginDesKey and LoginDesIV.
bool login_key_configured();

// The same with a given key and initial vector (8 bytes each), for the tests.
std::optional<std::string> decrypt_login_option(std::string_view hex, const unsigned char key[8], const unsigned char iv[8]);

}  // namespace norvik::pcl
