/*
 * Tests the value cipher through its encrypter and decrypter: fill of partial blocks with their
 * count, exact round trips for every length from 0 to 49, equal texts for equal values, agreement
 * with the openssl command line, the length rule for key material, and rejection of bad texts.
 * Both sides take the first 32 bytes of the test user key as the AES-256 key and the next 16 as
 * the IV, as run_openssl shows. Encryption is therefore deterministic, and its texts can be
 * compared directly. The last test pins the base64 codec that wraps the encrypted bytes.
 */
#include "vlot/cipher.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "config/test_files.hpp"
#include "platform/base64.hpp"
#include "vlot/decrypter.hpp"
#include "vlot/encrypter.hpp"

namespace bc2pg {
namespace {

using testing::test_user_key;

// Lowercase hex of raw bytes, high nibble first, the form openssl's -K and -iv take; a byte 0x3f
// gives "3f".
std::string hex(const std::string& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

// Runs the openssl command line on `input` and returns its standard output.
std::string run_openssl(const std::string& arguments, const std::string& input) {
  // openssl reads its input from a file written in a scratch directory.
  testing::Scratch_dir dir(false);
  std::string in_path = dir.write("in", input);
  // -nopad leaves fill to the caller, so callers pass whole 16-byte blocks; the key and IV are
  // split from the test key exactly as the cipher splits them.
  std::string command = "openssl enc -aes-256-cbc -nopad -K " + hex(test_user_key.substr(0, 32)) + " -iv " +
                        hex(test_user_key.substr(32, 16)) + " " + arguments + " -in " + in_path;
  FILE* pipe = ::popen(command.c_str(), "r");
  EXPECT_NE(pipe, nullptr);
  std::string out;
  std::array<char, 4096> buffer;
  size_t n;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
  // A nonzero close status means the command failed, and the command is printed to show which one.
  EXPECT_EQ(::pclose(pipe), 0) << command;
  return out;
}

// Each call builds a fresh object from the test key; the dereference relies on the full 48-byte
// key being accepted.
Encrypter encrypter() { return *New_encrypter(test_user_key); }
Decrypter decrypter() { return *New_decrypter(test_user_key); }

TEST(Cipher, WholeBlocksGetNoFillAndOtherLengthsAreFilledWithTheirCount) {
  auto sixteen = encrypter().Encrypt_string("0123456789abcdef");
  ASSERT_TRUE(sixteen);
  // 16 plain bytes stay one block with no fill block added, and base64 of 16 bytes takes 6 groups
  // of 4, so 24 characters.
  EXPECT_EQ(sixteen->size(), 24u);
  EXPECT_EQ(*decrypter().Decrypt_string(*sixteen), "0123456789abcdef");

  auto five = encrypter().Encrypt_string("hello");
  ASSERT_TRUE(five);
  // Decrypting the raw block without the decrypter exposes the fill: 5 bytes are filled to 16 with
  // 11 bytes of value 11.
  auto raw = vlot::aes_256_cbc(false, test_user_key.substr(0, 32), test_user_key.substr(32, 16),
                               *base64::decode(*five));
  ASSERT_TRUE(raw);
  EXPECT_EQ(*raw, "hello" + std::string(11, '\x0b'));
  EXPECT_EQ(*decrypter().Decrypt_string(*five), "hello");
}

TEST(Cipher, EveryLengthRoundTrips) {
  for (size_t length = 0; length <= 49; ++length) {
    std::string value;
    for (size_t i = 0; i < length; ++i) value += static_cast<char>('a' + i % 26);
    auto encrypted = encrypter().Encrypt_string(value);
    ASSERT_TRUE(encrypted);
    // Expected size: the length rounded up to whole 16-byte blocks, then 4 base64 characters per 3
    // bytes rounded up; length 17 gives 32 bytes and 4*((32+2)/3) = 44, length 16 gives 24, and
    // length 0 gives an empty text.
    EXPECT_EQ(encrypted->size(), length == 0 ? 0 : 4 * ((16 * ((length + 15) / 16) + 2) / 3)) << length;
    EXPECT_EQ(*decrypter().Decrypt_string(*encrypted), value) << length;
  }
  // An empty value has no block at all: it encrypts to an empty text and decrypts back to empty.
  EXPECT_EQ(*encrypter().Encrypt_string(""), "");
  EXPECT_EQ(*decrypter().Decrypt(""), "");
}

TEST(Cipher, EqualValuesGiveEqualTexts) {
  // The key and IV are fixed, so equal values give equal texts and can be matched by text.
  EXPECT_EQ(*encrypter().Encrypt_string("same"), *encrypter().Encrypt_string("same"));
}

TEST(Cipher, FillIsRemovedOnlyWhenWellFormed) {
  // 16 bytes ending in 3 whose last three bytes are not all 3: taken whole.
  std::string value = std::string("abcdefghijklm") + "\x01\x02\x03";
  EXPECT_EQ(*decrypter().Decrypt(*encrypter().Encrypt_string(value)), value);
  // 16 bytes ending in 16: not a fill count, taken whole.
  std::string sixteens(16, '\x10');
  EXPECT_EQ(*decrypter().Decrypt(*encrypter().Encrypt_string(sixteens)), sixteens);
  // 16 bytes that end in well-formed fill lose it: the format cannot tell them apart.
  std::string looks_filled = std::string("abcdefghijklm") + "\x03\x03\x03";
  // So a 16-byte value that ends in n bytes of value n does not round-trip: these 16 bytes come
  // back as 13.
  EXPECT_EQ(*decrypter().Decrypt(*encrypter().Encrypt_string(looks_filled)), "abcdefghijklm");
}

TEST(Cipher, AgreesWithTheOpensslCommand) {
  const std::string value = "Server=db;User Id=etl;Password=p@ss=word;";
  auto ours = encrypter().Encrypt_string(value);
  ASSERT_TRUE(ours);
  // openssl runs with -nopad, so the fill is built by hand: the 41-byte value needs 7 bytes of
  // value 7 to reach 48.
  std::string filled = value + std::string(16 - value.size() % 16, static_cast<char>(16 - value.size() % 16));
  // -base64 -A makes openssl write and read base64 on a single line, the same form Encrypt_string
  // returns.
  EXPECT_EQ(run_openssl("-e -base64 -A", filled), *ours);
  EXPECT_EQ(run_openssl("-d -base64 -A", *ours), filled);
  // And the other way: a text the command made decrypts here.
  std::string theirs = run_openssl("-e -base64 -A", "exactly16bytes!!");
  // Exactly 16 bytes carry no fill from either side, so the decrypter returns them whole.
  EXPECT_EQ(*decrypter().Decrypt_string(theirs), "exactly16bytes!!");
}

TEST(Cipher, KeyMaterialNeeds48BytesAndIgnoresTheRest) {
  // 47 bytes are one short of key plus IV, and the encrypter and the decrypter report this with
  // different messages.
  EXPECT_EQ(New_encrypter(test_user_key.substr(0, 47)).error().message(),
            "key_and_iv must be at least 48 bytes long");
  EXPECT_EQ(New_decrypter(test_user_key.substr(0, 47)).error().message(), "invalid key_and_iv length");
  auto longer = New_encrypter(test_user_key + "ignored tail");
  ASSERT_TRUE(longer);
  // Bytes past the 48th change nothing: the same value gives the same text as with the plain test
  // key.
  EXPECT_EQ(*longer->Encrypt_string("value"), *encrypter().Encrypt_string("value"));
  EXPECT_EQ(*New_decrypter(test_user_key + "x")->Decrypt(*encrypter().Encrypt_string("value")), "value");
}

TEST(Cipher, DecryptRejectsWhatIsNotAnEncryptedValue) {
  // The last two texts are valid base64 of 3 and 4 bytes (see the Base64 test), less than one
  // 16-byte block, so they fail past the base64 step.
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"not base64!", "illegal base64 data at input byte 3"},
      {"QUJD=", "illegal base64 data at input byte 4"},
      {"QQ=A", "illegal base64 data at input byte 2"},
      {"Q===", "illegal base64 data at input byte 1"},
      {"QUJDRA", "illegal base64 data at input byte 4"},
      {"QUJD", "block size cannot be zero"},
      {"QUJDRA==", "block size cannot be zero"},
  };
  // For base64 errors the number is the zero-based offset of the first bad character, for example
  // the blank at offset 3 in "not base64!".
  for (const Case& c : cases) {
    auto result = decrypter().Decrypt(c.text);
    ASSERT_FALSE(result) << c.text;
    EXPECT_EQ(result.error().message(), c.error) << c.text;
  }
}

TEST(Base64, StandardAlphabetWithFill) {
  struct Case {
    std::string bytes;
    const char* text;
  } cases[] = {{"", ""}, {"A", "QQ=="}, {"AB", "QUI="}, {"ABC", "QUJD"}, {"\xfb\xff", "+/8="}};
  // Each case is checked both ways; the last one covers the standard alphabet's '+' and '/' and
  // the '=' fill.
  for (const Case& c : cases) {
    EXPECT_EQ(base64::encode(c.bytes), c.text);
    EXPECT_EQ(*base64::decode(c.text), c.bytes) << c.text;
  }
}

}  // namespace
}  // namespace bc2pg
