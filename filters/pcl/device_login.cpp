// The one file of this filter that uses OpenSSL's DES.
#include "device_login.h"

#include <openssl/crypto.h>
#include <openssl/des.h>

#include <cstring>

#include "system_settings.h"

namespace norvik::pcl {

namespace {

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Decodes hex text into `out`; false on any other character or an odd length.
bool decode_hex(std::string_view hex, unsigned char* out, size_t capacity) {
  // Both checks run before any byte is written: for example, 16 hex digits need 8 bytes of
  // capacity, and 15 digits fail at once.
  if (hex.size() % 2 != 0 || hex.size() / 2 > capacity) return false;
  for (size_t i = 0; i < hex.size(); i += 2) {
    int hi = hex_digit(hex[i]);
    int lo = hex_digit(hex[i + 1]);
    if (hi < 0 || lo < 0) return false;
    out[i / 2] = static_cast<unsigned char>(hi << 4 | lo);
  }
  return true;
}

// No built-in key: without the site's key and initial vector the options are not decrypted.
bool setting_bytes(const char* key, unsigned char out[8]) {
  std::string text = system_setting(key, "");
  // Only exactly 16 hex digits give the 8 bytes; the copied setting text is cleared whether or not
  // it parsed.
  bool ok = text.size() == 16 && decode_hex(text, out, 8);
  OPENSSL_cleanse(text.data(), text.size());
  return ok;
}

}  // namespace

std::optional<std::string> decrypt_login_option(std::string_view hex, const unsigned char key[8],
                                                const unsigned char iv[8]) {
  // A multiple of 16 hex digits is a whole number of 8-byte DES blocks; for example, 32 digits
  // give 16 bytes. The cap keeps `length` within both buffers.
  if (hex.empty() || hex.size() % 16 != 0 || hex.size() / 2 > kMaxLoginCiphertext) return std::nullopt;
  unsigned char cipher[kMaxLoginCiphertext];
  // One spare byte holds the terminator written at index `length`.
  unsigned char plain[kMaxLoginCiphertext + 1];
  const size_t length = hex.size() / 2;
  if (!decode_hex(hex, cipher, sizeof cipher)) return std::nullopt;

  DES_cblock key_block;
  DES_cblock iv_block;
  DES_key_schedule schedule;
  memcpy(key_block, key, 8);
  memcpy(iv_block, iv, 8);
  DES_set_key_unchecked(&key_block, &schedule);
  // Decryption also advances `iv_block`, so the IV copy is cleared with the key schedule
  // afterwards.
  DES_ncbc_encrypt(cipher, plain, static_cast<long>(length), &schedule, &iv_block, DES_DECRYPT);
  OPENSSL_cleanse(&schedule, sizeof schedule);
  OPENSSL_cleanse(key_block, sizeof key_block);
  OPENSSL_cleanse(iv_block, sizeof iv_block);

  plain[length] = 0;
  // The string constructor stops at the first zero byte, so padding after the text is dropped; the
  // terminator at `plain[length]` bounds text with no zero byte.
  std::string text(reinterpret_cast<char*>(plain));
  OPENSSL_cleanse(plain, sizeof plain);
  return text;
}

std::optional<std::string> decrypt_login_option(std::string_view hex) {
  unsigned char key[8];
  unsigned char iv[8];
  std::optional<std::string> result;
  // The IV is read only after a valid key; both buffers are cleared even when either read fails.
  if (setting_bytes("LoginDesKey", key) && setting_bytes("LoginDesIV", iv))
    result = decrypt_login_option(hex, key, iv);
  OPENSSL_cleanse(key, sizeof key);
  OPENSSL_cleanse(iv, sizeof iv);
  return result;
}

bool login_key_configured() {
  unsigned char key[8];
  unsigned char iv[8];
  const bool ok = setting_bytes("LoginDesKey", key) && setting_bytes("LoginDesIV", iv);
  OPENSSL_cleanse(key, sizeof key);
  OPENSSL_cleanse(iv, sizeof iv);
  return ok;
}

}  // namespace norvik::pcl
