/*
 * Checks the environment readers: the uid length rule, integer parsing and trimming, the plain
 * readers with their setting errors and zero defaults, and the decryption of S_-prefixed values.
 * Each TEST_F starts from Config_keys_test, which clears every configuration key, sets USER_KEY to
 * the test key and resets the process-wide decrypter. Because of that reset, a decrypter built in
 * one test never carries into the next. Values are encrypted with a fresh encrypter under the same
 * key, so a read through Decrypt_vlot_prop must give back the plain text unchanged.
 */
#include "config/env.hpp"

#include <gtest/gtest.h>

#include <string>

#include "config/config_files.hpp"
#include "identity/uid.hpp"
#include "platform/text.hpp"
#include "vlot/encrypter.hpp"

namespace bc2pg {
namespace {

using namespace testing;

class Env_readers : public Config_keys_test {
 protected:
  // Stores `plain` encrypted under test_user_key itself, not under whatever USER_KEY holds at the
  // time. The value therefore stays right even after a test has changed USER_KEY.
  void set_encrypted(const std::string& variable, const std::string& plain) {
    env.set(variable, *New_encrypter(test_user_key)->Encrypt_string(plain));
  }
};

// Validity rests on the length: 36 copies of 'x' pass, so no hex-digit form is asked for. 35 and
// 37 bytes fail, and so does the empty string. A valid uid keeps its text unchanged.
TEST(Uid, ValidWhenExactly36Bytes) {
  EXPECT_TRUE(New_uid(std::string(36, 'x')).second);
  EXPECT_FALSE(New_uid(std::string(35, 'x')).second);
  EXPECT_FALSE(New_uid(std::string(37, 'x')).second);
  EXPECT_FALSE(New_uid("").second);
  auto [uid, valid] = New_uid(test_tenant);
  EXPECT_TRUE(valid);
  EXPECT_TRUE(uid.Is_valid());
  EXPECT_EQ(uid.Value(), test_tenant);
}

TEST(Text, IntegersAndTrimming) {
  // INT64_MIN, the lowest value there is, still parses. An empty text, a lone sign and a trailing
  // space are syntax errors. Twenty digits are reported as out of range, not as bad syntax.
  EXPECT_EQ(*parse_int64("-9223372036854775808"), INT64_MIN);
  EXPECT_EQ(parse_int64("").error().message(), "parsing \"\": invalid syntax");
  EXPECT_EQ(parse_int64("+").error().message(), "parsing \"+\": invalid syntax");
  EXPECT_EQ(parse_int64("1 ").error().message(), "parsing \"1 \": invalid syntax");
  EXPECT_EQ(parse_int64("99999999999999999999").error().message(),
            "parsing \"99999999999999999999\": value out of range");
  EXPECT_EQ(trim_space(" \t a b \r\n"), "a b");
  EXPECT_EQ(trim_space("   "), "");
}

// Get_env_int gives 0 alike for a bad, an empty or an unset value. Must_have_env and
// Must_have_env_int treat an empty variable as missing, like an unset one, and name a non-integer
// as invalid.
TEST_F(Env_readers, PlainReaders) {
  env.set("BC2PG_T_TEXT", "value");
  env.set("BC2PG_T_INT", "-42");
  env.set("BC2PG_T_BAD", "4 2");
  env.set("BC2PG_T_EMPTY", "");
  env.unset("BC2PG_T_NONE");
  EXPECT_EQ(*Must_have_env("BC2PG_T_TEXT"), "value");
  EXPECT_EQ(*Must_have_env_int("BC2PG_T_INT"), -42);
  EXPECT_EQ(Get_env_int("BC2PG_T_INT"), -42);
  EXPECT_EQ(Get_env_int("BC2PG_T_BAD"), 0);
  EXPECT_EQ(Get_env_int("BC2PG_T_EMPTY"), 0);
  EXPECT_EQ(Get_env_int("BC2PG_T_NONE"), 0);
  EXPECT_EQ(setting_error(Must_have_env("BC2PG_T_NONE")), "Missing environment variable: BC2PG_T_NONE");
  EXPECT_EQ(setting_error(Must_have_env("BC2PG_T_EMPTY")), "Missing environment variable: BC2PG_T_EMPTY");
  EXPECT_EQ(setting_error(Must_have_env_int("BC2PG_T_BAD")),
            "Invalid integer value for environment variable: BC2PG_T_BAD");
  EXPECT_EQ(setting_error(Must_have_env_int("BC2PG_T_NONE")), "Missing environment variable: BC2PG_T_NONE");
}

TEST_F(Env_readers, EncryptedValuesAreReadFromTheirSPrefixedName) {
  set_encrypted("S_PG_CONN_STR", "host=db password=p==");
  set_encrypted("S_BC_ENVIRONMENT", "sandbox");
  // The S_ prefix is added when it is absent, so PG_CONN_STR reads S_PG_CONN_STR. A name that
  // already starts with S_ is not prefixed again. The decrypted text keeps its inner and trailing
  // '=' characters.
  EXPECT_EQ(*Decrypt_vlot_prop("PG_CONN_STR"), "host=db password=p==");
  EXPECT_EQ(*Decrypt_vlot_prop("S_BC_ENVIRONMENT"), "sandbox");
  EXPECT_EQ(*Must_decrypt_vlot_prop("S_BC_ENVIRONMENT"), "sandbox");
  // The missing-variable message names the prefixed variable, not the name the caller passed.
  EXPECT_EQ(setting_error(Must_decrypt_vlot_prop("BC_ENVIRONMENT_MISSING")),
            "Missing environment variable: S_BC_ENVIRONMENT_MISSING");
}

TEST_F(Env_readers, TheDecrypterIsMadeOnceFromUserKey) {
  set_encrypted("S_BC_ENVIRONMENT", "sandbox");
  EXPECT_EQ(*Decrypt_vlot_prop("S_BC_ENVIRONMENT"), "sandbox");
  // A later change of USER_KEY does not matter: the process-wide decrypter already exists.
  env.set("USER_KEY", std::string(48, 'z'));
  EXPECT_EQ(*Decrypt_vlot_prop("S_BC_ENVIRONMENT"), "sandbox");
}

// Four ways to fail: no key, a 47-byte key, a value that is not base64, and a base64 value that
// the right key still cannot decrypt. Each must surface as its own setting error.
TEST_F(Env_readers, DecryptionFailuresAreSettingErrorsWithTheirReason) {
  struct Case {
    std::optional<std::string> user_key;
    std::string value;
    std::string message;
  } cases[] = {
      {std::nullopt, "QUJD", "Missing environment variable: USER_KEY"},
      {test_user_key.substr(0, 47), "QUJD",
       "error decrypting environment variable: error creating decrypter: invalid key_and_iv length"},
      {test_user_key, "not*base64",
       "error decrypting environment variable: illegal base64 data at input byte 3"},
      {test_user_key, "QUJD", "error decrypting environment variable: block size cannot be zero"},
  };
  for (const Case& c : cases) {
    // The reset comes first in each case; otherwise the decrypter made in an earlier case would be
    // reused and USER_KEY would not be read again.
    reset_decrypter_for_testing();
    // A nullopt user_key unsets USER_KEY through Env_guard::set.
    env.set("USER_KEY", c.user_key);
    env.set("S_BC_COMPANY_UID", c.value);
    EXPECT_EQ(setting_error(Must_decrypt_vlot_prop("S_BC_COMPANY_UID")), c.message);
  }
}

// A key of the wrong length fails to make the decrypter, and that failure is not cached. Once
// USER_KEY is right, the next read builds a decrypter and succeeds.
TEST_F(Env_readers, AFailedDecrypterIsNotKept) {
  env.set("USER_KEY", "short");
  set_encrypted("S_BC_ENVIRONMENT", "sandbox");
  EXPECT_EQ(Decrypt_vlot_prop("S_BC_ENVIRONMENT").error().message(),
            "error creating decrypter: invalid key_and_iv length");
  env.set("USER_KEY", test_user_key);
  EXPECT_EQ(*Decrypt_vlot_prop("S_BC_ENVIRONMENT"), "sandbox");
}

}  // namespace
}  // namespace bc2pg
