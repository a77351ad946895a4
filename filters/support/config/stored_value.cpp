#include "stored_value.h"

#include "system_settings.h"

#include <openssl/evp.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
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

bool derive_key(CipherKey& out) {
  const std::string pass = system_setting("StoredValuePassphrase", "MARBLEFOX");
  unsigned char salt[8];
  salt_bytes(salt);
  int length = EVP_BytesToKey(EVP_aes_256_cbc(), EVP_sha1(), salt,
                              reinterpret_cast<const unsigned char*>(pass.data()),
                              static_cast<int>(pass.size()), 5, out.key, out.iv);
  return length == 32;
}

struct ContextFree {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, ContextFree>;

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
  CipherContext ctx(EVP_CIPHER_CTX_new());
  if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, k.key, k.iv) != 1) return std::nullopt;

  std::vector<unsigned char> plain(text.begin(), text.end());
  plain.push_back(0);
  std::vector<unsigned char> cipher(plain.size() + 16);
  int written = 0, final_len = 0;
  if (EVP_EncryptUpdate(ctx.get(), cipher.data(), &written, plain.data(), static_cast<int>(plain.size())) != 1 ||
      EVP_EncryptFinal_ex(ctx.get(), cipher.data() + written, &final_len) != 1)
    return std::nullopt;

  static const char digits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(2 * static_cast<size_t>(written + final_len));
  for (int i = 0; i < written + final_len; i++) {
    hex += digits[cipher[i] >> 4];
    hex += digits[cipher[i] & 15];
  }
  return hex;
}

std::optional<std::string> decrypt_stored_value(std::string_view hex, size_t ciphertext_length) {
  if (hex.empty() || hex.size() % 2 != 0) return std::nullopt;
  // Never read past the text, whatever length the caller passes.
  size_t length = std::min(ciphertext_length, hex.size() / 2);
  std::vector<unsigned char> cipher(length);
  for (size_t i = 0; i < length; i++)
    cipher[i] = static_cast<unsigned char>(hex_digit(hex[2 * i]) << 4 | hex_digit(hex[2 * i + 1]));

  CipherKey k;
  if (!derive_key(k)) return std::nullopt;
  CipherContext ctx(EVP_CIPHER_CTX_new());
  if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, k.key, k.iv) != 1) return std::nullopt;

  std::vector<unsigned char> plain(length + 16);
  int written = 0, final_len = 0;
  if (EVP_DecryptUpdate(ctx.get(), plain.data(), &written, cipher.data(), static_cast<int>(length)) != 1 ||
      EVP_DecryptFinal_ex(ctx.get(), plain.data() + written, &final_len) != 1)
    return std::nullopt;

  size_t total = static_cast<size_t>(written + final_len);
  const char* begin = reinterpret_cast<const char*>(plain.data());
  return std::string(begin, strnlen(begin, total));
}

std::optional<std::string> decrypt_stored_value(std::string_view hex) {
  return decrypt_stored_value(hex, hex.size() / 2);
}

}  // namespace norvik
