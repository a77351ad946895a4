// The stored-value cipher: the format is pinned by an independent OpenSSL computation, so a
// value written by the panel of any build decrypts in every filter.
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "stored_value.h"

using namespace norvik;

namespace {

// The project's key material, derived here without the code under test.
struct Material {
  unsigned char key[32];
  unsigned char iv[16];
};

Material reference_material() {
  const uint32_t words[2] = {0x4e6f7276, 0x696b3035};
  unsigned char salt[8];
  memcpy(salt, words, 8);
  Material m;
  int n = EVP_BytesToKey(EVP_aes_256_cbc(), EVP_sha1(), salt, reinterpret_cast<const unsigned char*>("MARBLEFOX"),
                         9, 5, m.key, m.iv);
  EXPECT_EQ(n, 32);
  return m;
}

std::vector<unsigned char> from_hex(const std::string& hex) {
  std::vector<unsigned char> out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<unsigned char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return out;
}

std::string reference_decrypt(const std::string& hex) {
  Material m = reference_material();
  auto cipher = from_hex(hex);
  std::vector<unsigned char> plain(cipher.size() + 16);
  int a = 0, b = 0;
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  EVP_DecryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, m.key, m.iv);
  EVP_DecryptUpdate(ctx, plain.data(), &a, cipher.data(), static_cast<int>(cipher.size()));
  int ok = EVP_DecryptFinal_ex(ctx, plain.data() + a, &b);
  EVP_CIPHER_CTX_free(ctx);
  EXPECT_EQ(ok, 1);
  return std::string(reinterpret_cast<char*>(plain.data()), static_cast<size_t>(a + b));
}

std::string reference_encrypt(const std::string& bytes) {
  Material m = reference_material();
  std::vector<unsigned char> cipher(bytes.size() + 32);
  int a = 0, b = 0;
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  EVP_EncryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, m.key, m.iv);
  EVP_EncryptUpdate(ctx, cipher.data(), &a, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  EVP_EncryptFinal_ex(ctx, cipher.data() + a, &b);
  EVP_CIPHER_CTX_free(ctx);
  std::string hex;
  char two[3];
  for (int i = 0; i < a + b; i++) {
    snprintf(two, sizeof two, "%02x", cipher[i]);
    hex += two;
  }
  return hex;
}

TEST(StoredValue, CiphertextMatchesTheReferenceComputation) {
  for (const std::string& text : std::vector<std::string>{"", "secret", "0123456789abcde", "käyttäjä", std::string(40, 'x')}) {
    auto hex = encrypt_stored_value(text);
    ASSERT_TRUE(hex) << text;
    // The terminating zero byte is encrypted with the text.
    EXPECT_EQ(reference_decrypt(*hex), text + std::string(1, '\0')) << text;
    EXPECT_EQ(*hex, reference_encrypt(text + std::string(1, '\0')));
    EXPECT_EQ(decrypt_stored_value(*hex, hex->size() / 2), text);
  }
}

TEST(StoredValue, LengthIsWholeBlocksOfTextAndTerminator) {
  struct Case {
    size_t text_length;
    size_t hex_digits;
  } cases[] = {{0, 32}, {1, 32}, {14, 32}, {15, 64}, {16, 64}, {31, 96}, {47, 128}};
  for (const auto& c : cases) {
    auto hex = encrypt_stored_value(std::string(c.text_length, 'a'));
    ASSERT_TRUE(hex);
    EXPECT_EQ(hex->size(), c.hex_digits) << c.text_length;
    EXPECT_EQ(hex->find_first_not_of("0123456789abcdef"), std::string::npos);
  }
}

TEST(StoredValue, DecodingRules) {
  std::string hex = *encrypt_stored_value("pa55word");
  std::string upper = hex;
  for (char& c : upper) c = static_cast<char>(toupper(c));
  EXPECT_EQ(decrypt_stored_value(upper), "pa55word");

  EXPECT_EQ(decrypt_stored_value(""), std::nullopt);
  EXPECT_EQ(decrypt_stored_value(hex.substr(1)), std::nullopt);   // odd length
  EXPECT_EQ(decrypt_stored_value(hex.substr(0, 30)), std::nullopt);  // cut block
  std::string tampered = hex;
  tampered[hex.size() - 1] = tampered[hex.size() - 1] == '0' ? '1' : '0';
  EXPECT_EQ(decrypt_stored_value(tampered), std::nullopt);  // padding no longer checks out
  // A length larger than the text never reads past it.
  EXPECT_EQ(decrypt_stored_value(hex, 4096), "pa55word");
  // Plaintext that is not terminated where the text ends is cut at its first zero byte.
  EXPECT_EQ(decrypt_stored_value(reference_encrypt(std::string("ab\0cd", 5))), "ab");
}

// Device login values: one stored form (backslashes doubled, UTF-8), read back once-escaped;
// files of older panel pages, which stored some values without the doubling, read the same.
TEST(StoredValue, LoginValuesKeepBackslashesAndUtf8) {
  struct Case {
    const char* text;
    const char* stored_plaintext;  // what the cipher holds
  } cases[] = {
      {"dom\\anna", "dom\\\\anna"},
      {"\\\\server\\", "\\\\\\\\server\\\\"},
      {"J\xc3\xb6rg \xe6\x9d\x8e", "J\xc3\xb6rg \xe6\x9d\x8e"},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto hex = encrypt_login_value(c.text);
    ASSERT_TRUE(hex.has_value());
    EXPECT_EQ(decrypt_stored_value(*hex), c.stored_plaintext);
    EXPECT_EQ(decrypt_login_value(*hex), c.text);
  }
  // Older files: a value stored without the doubling keeps its lone backslashes.
  EXPECT_EQ(decrypt_login_value(*encrypt_stored_value("dom\\anna")), "dom\\anna");
  EXPECT_EQ(decrypt_login_value(*encrypt_stored_value("a\\\\\\b")), "a\\\\b");  // three: one pair, one lone
  EXPECT_EQ(decrypt_login_value("abc"), std::nullopt);
}

}  // namespace
