// The stored-value cipher: login values are kept in the printer configuration file as the
// lower-case hex text of an AES-256-CBC ciphertext. The key and initial vector come from
// EVP_BytesToKey (SHA-1, 5 iterations) over a pass phrase and an 8-byte salt, both read from
// the system settings file (StoredValuePassphrase, StoredValueSalt) with the built-in defaults.
// The plaintext is the text followed by its terminating zero byte.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace norvik {

// This cipher is obfuscation, not protection: its default pass phrase and salt are in the
// programs, and a site pass phrase in the system settings file must be readable by every user
// who runs the Print Panel. It keeps login values from being read over a shoulder, nothing more.
//
// Encrypts `text` (plus its terminating zero byte); nothing when the key set-up fails, which
// includes a system settings file this process may not read (system_settings_unreadable): the
// caller then tells the user and writes nothing.
std::optional<std::string> encrypt_stored_value(std::string_view text);

// Decrypts the first `ciphertext_length` bytes encoded in `hex` (callers pass half the text
// length). Nothing when the hex text is empty or of odd length, the key set-up fails or the
// padding is wrong. The result ends at the first zero byte of the plaintext.
std::optional<std::string> decrypt_stored_value(std::string_view hex, size_t ciphertext_length);

// Convenience form for a stored hex text: the ciphertext length is half its length.
std::optional<std::string> decrypt_stored_value(std::string_view hex);

// Device login values (UserLoginName, UserLoginPass) have one stored form, written by every page
// of the panel that keeps them: the UTF-8 text with each backslash doubled, encrypted as above.
// The doubling keeps files of older panels readable: those doubled some values and not others.
std::optional<std::string> encrypt_login_value(std::string_view text);

// The one way the filters and the panel read a stored login value: decrypted, each doubled
// backslash made single again (a lone backslash, from a file written without the doubling,
// stays). Nothing when the value does not decrypt.
std::optional<std::string> decrypt_login_value(std::string_view hex);

}  // namespace norvik
