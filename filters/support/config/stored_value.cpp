#include "stored_value.h"

#include "system_settings.h"

#include <nettle/aes.h>
#include <nettle/cbc.h>
#include <nettle/sha1.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <vector>

namespace norvik {

namespace {

// The two 32-bit salt constants chosen once for the project; laid out one after the other in
// the machine's byte order, they form the 8-byte salt.
constexpr uint32_t kSaltHigh = 0x4e6f7276;
constexpr uint32_t kSaltLow = 0x696b3035;

struct CipherKey {
  unsigned char key[32];
  unsigned char iv[16];
};

// Reads "StoredValueSalt" as two integers (decimal or 0x hex) separated by a comma or blanks.
void salt_bytes(unsigned char salt[8]) {
  uint32_t words[2] = {kSaltHigh, kSaltLow};
  std::string setting = system_setting("StoredValueSalt", "");
  if (!setting.empty()) {
    const char* p = setting.c_str();
    char* end = nullptr;
    unsigned long first = strtoul(p, &end, 0);
    if (end != p) {
      p = end;
      while (*p == ',' || *p == ' ' || *p == '\t') p++;
      unsigned long second = strtoul(p, &end, 0);
      if (end != p) {
        words[0] = static_cast<uint32_t>(first);
        words[1] = static_cast<uint32_t>(second);
      }
    }
  }
  memcpy(salt, words, sizeof words);
}

constexpr size_t kBlock = AES_BLOCK_SIZE;
constexpr int kRounds = 5;  // hashing rounds of each derived block

// OpenSSL's EVP_BytesToKey with SHA-1: block i is SHA-1 applied kRounds times to
// (block i-1, the pass phrase, the salt); the blocks laid end to end give the key, then the IV.
// Done with nettle, which the filters already have loaded through libcups's TLS library.
bool derive_key(CipherKey& out) {
  // With the settings file unreadable the site's pass phrase is unknown; the default would give
  // values that no filter of this site can read (or read values with the wrong key).
  if (system_settings_unreadable()) return false;
  const std::string pass = system_setting("StoredValuePassphrase", "MARBLEFOX");
  unsigned char salt[8];
  salt_bytes(salt);
  unsigned char material[sizeof out.key + sizeof out.iv];
  unsigned char block[SHA1_DIGEST_SIZE];
  size_t filled = 0;
  for (bool first = true; filled < sizeof material; first = false) {
    sha1_ctx ctx;
    sha1_init(&ctx);
    if (!first) sha1_update(&ctx, sizeof block, block);
    sha1_update(&ctx, pass.size(), reinterpret_cast<const uint8_t*>(pass.data()));
    sha1_update(&ctx, sizeof salt, salt);
    sha1_digest(&ctx, sizeof block, block);
    for (int round = 1; round < kRounds; round++) {
      sha1_update(&ctx, sizeof block, block);
      sha1_digest(&ctx, sizeof block, block);
    }
    size_t take = std::min(sizeof block, sizeof material - filled);
    memcpy(material + filled, block, take);
    filled += take;
  }
  memcpy(out.key, material, sizeof out.key);
  memcpy(out.iv, material + sizeof out.key, sizeof out.iv);
  return true;
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 0;  // any other character counts as the digit 0
}

}  // namespace

std::optional<std::string> encrypt_stored_value(std::string_view text) {
  CipherKey k;
  if (!derive_key(k)) return std::nullopt;

  // The text, its terminating zero byte and PKCS#7 padding to whole blocks.
  std::vector<uint8_t> plain(text.begin(), text.end());
  plain.push_back(0);
  const size_t pad = kBlock - plain.size() % kBlock;
  plain.insert(plain.end(), pad, static_cast<uint8_t>(pad));

  aes256_ctx aes;
  aes256_set_encrypt_key(&aes, k.key);
  std::vector<uint8_t> cipher(plain.size());
  cbc_encrypt(&aes, reinterpret_cast<nettle_cipher_func*>(aes256_encrypt), kBlock, k.iv, plain.size(), cipher.data(),
              plain.data());

  static const char digits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(2 * cipher.size());
  for (uint8_t byte : cipher) {
    hex += digits[byte >> 4];
    hex += digits[byte & 15];
  }
  return hex;
}

std::optional<std::string> decrypt_stored_value(std::string_view hex, size_t ciphertext_length) {
  if (hex.empty() || hex.size() % 2 != 0) return std::nullopt;
  // Never read past the text, whatever length the caller passes.
  size_t length = std::min(ciphertext_length, hex.size() / 2);
  if (length == 0 || length % kBlock != 0) return std::nullopt;
  std::vector<uint8_t> cipher(length);
  for (size_t i = 0; i < length; i++)
    cipher[i] = static_cast<uint8_t>(hex_digit(hex[2 * i]) << 4 | hex_digit(hex[2 * i + 1]));

  CipherKey k;
  if (!derive_key(k)) return std::nullopt;
  aes256_ctx aes;
  aes256_set_decrypt_key(&aes, k.key);
  std::vector<uint8_t> plain(length);
  cbc_decrypt(&aes, reinterpret_cast<nettle_cipher_func*>(aes256_decrypt), kBlock, k.iv, length, plain.data(),
              cipher.data());

  // PKCS#7: the last byte says how many bytes of padding there are, each of that value.
  const size_t pad = plain.back();
  if (pad == 0 || pad > kBlock) return std::nullopt;
  for (size_t i = length - pad; i < length; i++)
    if (plain[i] != pad) return std::nullopt;

  const char* begin = reinterpret_cast<const char*>(plain.data());
  return std::string(begin, strnlen(begin, length - pad));
}

std::optional<std::string> decrypt_stored_value(std::string_view hex) {
  return decrypt_stored_value(hex, hex.size() / 2);
}

std::optional<std::string> encrypt_login_value(std::string_view text) {
  std::string doubled;
  doubled.reserve(text.size() + 8);
  for (char c : text) {
    doubled += c;
    if (c == '\\') doubled += c;
  }
  auto hex = encrypt_stored_value(doubled);
  explicit_bzero(doubled.data(), doubled.size());
  return hex;
}

std::optional<std::string> decrypt_login_value(std::string_view hex) {
  auto text = decrypt_stored_value(hex);
  if (!text) return text;
  std::string single;
  single.reserve(text->size());
  for (size_t i = 0; i < text->size(); i++) {
    single += (*text)[i];
    if ((*text)[i] == '\\' && i + 1 < text->size() && (*text)[i + 1] == '\\') i++;
  }
  explicit_bzero(text->data(), text->size());
  return single;
}

}  // namespace norvik
