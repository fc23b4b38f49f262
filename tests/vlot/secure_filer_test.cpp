/*
 * Tests the secure env file tools. Parse_param splits one KEY=value line, and Read_file_to_strings
 * splits a file into lines. Create_vlot reads a plain env file whose first line is USER_KEY and
 * writes the encrypted file. It drops the key line, encrypts the values of the S_ keys shown here,
 * and writes the other lines as parsed. When it fails, the existing output file is left as it was.
 * The file tests create a Scratch_dir and name their files by relative paths inside it.
 */
#include "vlot/secure_filer.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "config/test_files.hpp"
#include "platform/file_search.hpp"
#include "platform/log.hpp"
#include "vlot/decrypter.hpp"
#include "vlot/encrypter.hpp"

namespace bc2pg {
namespace {

using testing::read_text;
using testing::Scratch_dir;
using testing::test_user_key;

// The expected text for a secret value; encryption is deterministic, so it can be compared with
// what Create_vlot writes.
std::string encrypted(const std::string& value) {
  return *New_encrypter(test_user_key)->Encrypt_string(value);
}

TEST(Parse_param, SplitsKeyAndValueAsWritten) {
  struct Case {
    std::string line;
    std::string key;
    std::string value;
  } cases[] = {
      {"KEY=value", "KEY", "value"},
      {"KEY  =  \"a quoted value\"  ", "KEY", "a quoted value"},
      {"KEY=\t value with blanks kept \r", "KEY", "value with blanks kept \r"},
      {"PG=host=db port=5432 user=etl", "PG", "host=db port=5432 user=etl"},
      {"S_X=QUJDRA==", "S_X", "QUJDRA=="},
      {"KEY=\"unterminated", "KEY", "unterminated"},
      {"KEY=closed only\"", "KEY", "closed only"},
      {"KEY=   ", "KEY", " "},
      {"KEY=\t", "KEY", "\t"},
      {"KEY= \" ", "KEY", " "},
      {"K.E-Y:1=v", "K.E-Y:1", "v"},
  };
  // The key runs to the first '=' and later '=' signs stay in the value; blanks before the value
  // are dropped, while trailing blanks and a '\r' stay unless a closing quote ends the value, and
  // a lone opening or closing quote is removed. A value of blanks alone keeps one character
  // instead of becoming empty.
  for (const Case& c : cases) {
    auto parsed = Parse_param(c.line);
    ASSERT_TRUE(parsed) << c.line;
    EXPECT_EQ(parsed->first, c.key) << c.line;
    EXPECT_EQ(parsed->second, c.value) << c.line;
  }
}

TEST(Parse_param, RejectsMalformedLinesWithoutRepeatingThem) {
  // Rejected: a leading blank, no '=', an empty key or value, empty quotes, a quote inside the
  // value or text after the closing quote, and any line starting with '#'.
  for (const char* line : {"", " KEY=value", "KEY value", "KEY=", "=value", "KEY=\"\"", "KEY=a\"b",
                           "KEY=\"a\" b", "KEY=\"secret-value", "KEY=ab\"cd", "KEY= \"\"",
                           "#S_MS_CLIENT_SECRET=old-secret", "#KEY=value", "#=value", "# KEY=value"}) {
    auto parsed = Parse_param(line);
    // An opening quote with no closing one parses, like the accepted "KEY=\"unterminated" above,
    // so this line is checked as a success and skipped.
    if (std::string(line) == "KEY=\"secret-value") {
      EXPECT_TRUE(parsed) << line;  // an opening quote alone is allowed
      continue;
    }
    ASSERT_FALSE(parsed) << line;
    // The message is the same fixed text for every line and never includes the line, so a value on
    // a malformed line does not reach the error.
    EXPECT_EQ(parsed.error().message(), "failed to parse line: ") << line;
  }
}

TEST(Read_file_to_strings, AFinalLineFeedEndsTheLastLine) {
  Scratch_dir dir;
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"a\nb\n", {"a", "b"}},         {"a\nb", {"a", "b"}}, {"a\n\nb\n", {"a", "", "b"}},
      {"a\r\nb\r\n", {"a\r", "b\r"}}, {"", {""}},           {"\n", {""}},
      {"a\n\n", {"a", ""}},
  };
  // Lines split on '\n' alone, so '\r' stays; a final line feed ends the last line instead of
  // adding an empty one, and both an empty file and a lone "\n" read as one empty line.
  for (const Case& c : cases) {
    dir.write("f", c.text);
    auto lines = Read_file_to_strings("f");
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, c.lines) << ::testing::PrintToString(c.text);
  }
  auto missing = Read_file_to_strings("missing");
  ASSERT_FALSE(missing);
  // The error names the path, then the failing open on its own line.
  EXPECT_EQ(missing.error().message(),
            "error reading file path: 'missing'\nopen missing: No such file or directory");
  dir.mkdir("a_directory");
  // A directory path fails as well, even though it exists.
  EXPECT_FALSE(Read_file_to_strings("a_directory"));
}

TEST(Create_vlot, WritesEveryLineButTheKeyLineWithSecretsEncrypted) {
  Scratch_dir dir;
  // USER_KEY must be the first line: it supplies the 48 bytes of key and IV and is never written
  // out.
  dir.write("config/.env.dev", "USER_KEY = \"" + test_user_key +
                                   "\"\n"
                                   "S_MS_CLIENT_SECRET=  \"  top secret  \"\n"
                                   "LOG_LEVEL = info\n"
                                   "S_PG_CONN_STR=host=db port=5432 password=x==\n"
                                   "S_BLANK=   \n"
                                   "FULL_SYNC_SCHEDULE=\"0 2 * * *\"\n");
  ASSERT_TRUE(Create_vlot("config/.env.dev", "config/.vlot.dev"));
  std::string written = read_text("config/.vlot.dev");
  // Expected output: blanks around '=' and the quotes are gone, S_ values are encrypted (the
  // blanks inside the secret's quotes are dropped too), the blank-only S_BLANK is written empty,
  // and lines are joined by '\n' with no final line feed.
  EXPECT_EQ(written, "S_MS_CLIENT_SECRET=" + encrypted("top secret") +
                         "\nLOG_LEVEL=info\nS_PG_CONN_STR=" + encrypted("host=db port=5432 password=x==") +
                         "\nS_BLANK=\nFULL_SYNC_SCHEDULE=0 2 * * *");
  // The key itself must appear nowhere in the written file.
  EXPECT_EQ(written.find(test_user_key), std::string::npos);
  struct stat status {};
  ASSERT_EQ(::stat("config/.vlot.dev", &status), 0);
  // The file gets mode 0644 less the process umask. Calling umask(0) and then restoring the old
  // mask reads the mask without changing it. With a umask of 027, for example, the expected mode
  // is 0640.
  EXPECT_EQ(
      status.st_mode & 0777, 0644 & ~[] {
        mode_t m = ::umask(0);
        ::umask(m);
        return m;
      }());
}

// The plain env file's values reach the encrypted file unchecked: a plain file that group or
// others may write gets one warning line that names it, and is still read.
TEST(Create_vlot, WarnsOnceWhenGroupOrOthersMayWriteThePlainFile) {
  // 0600 lets only the owner write the file; 0666 also lets group and others write it, so that
  // mode must produce the warning.
  for (mode_t mode : {mode_t{0600}, mode_t{0666}}) {
    Scratch_dir dir;
    std::string path = dir.write(".env", "USER_KEY=" + test_user_key + "\nS_MS_CLIENT_SECRET=quiet value\n");
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    std::string lines;
    // The sink collects every log line of the call; it is reset before the assertion below, so a
    // failing ASSERT cannot leave the logger writing into this loop's local string.
    log::set_sink_for_tests([&](std::string_view line) { lines += line; });
    auto created = Create_vlot(".env", ".vlot");
    log::set_sink_for_tests(nullptr);
    ASSERT_TRUE(created);
    size_t warning = lines.find("WARN Env file is writable by group or others");
    if (mode == 0600) {
      // A file only its owner may write logs nothing at all, not just no warning.
      EXPECT_EQ(lines, "");
    } else {
      ASSERT_NE(warning, std::string::npos) << lines;
      // Exactly one warning, and it names the plain file as file=.env.
      EXPECT_EQ(lines.find("WARN", warning + 1), std::string::npos) << lines;
      EXPECT_NE(lines.find("file=.env\n"), std::string::npos) << lines;
    }
    // The secret value reaches the log in neither mode.
    EXPECT_EQ(lines.find("quiet value"), std::string::npos);
  }
}

TEST(Create_vlot, OnlyTheKeyLineGivesAnEmptyFileAndAnExistingFileIsReplaced) {
  Scratch_dir dir;
  dir.write(".env", "USER_KEY=" + test_user_key + "\n");
  dir.write(".vlot", "OLD=content");
  ASSERT_TRUE(Create_vlot(".env", ".vlot"));
  // With only the key line there is nothing to write, and the old content is replaced by an empty
  // file.
  EXPECT_EQ(read_text(".vlot"), "");
}

TEST(Create_vlot, FailuresWriteNothingAndKeepTheExistingFile) {
  struct Case {
    std::string plain;
    std::string error;
  } cases[] = {
      {"USER_KEY=" + test_user_key + "\nS_SECRET=hunter2\n\nA=b\n",
       "failed to parse line 3: failed to parse line: "},
      {"USER_KEY=" + test_user_key + "\n S_SECRET=hunter2", "failed to parse line 2: failed to parse line: "},
      {"A=b\nUSER_KEY=" + test_user_key, "first param must be 'USER_KEY'"},
      {"USER_KEY=" + test_user_key.substr(0, 47) + "\nA=b", "key_and_iv must be at least 48 bytes long"},
      {"", "failed to parse line 1: failed to parse line: "},
      // A commented-out secret would be written unencrypted, and then skipped by the reader.
      {"USER_KEY=" + test_user_key + "\nS_MS_CLIENT_SECRET=new\n#S_MS_CLIENT_SECRET=old-secret",
       "failed to parse line 3: failed to parse line: "},
      {"USER_KEY=" + test_user_key + "\n#A=b\nC=d", "failed to parse line 2: failed to parse line: "},
  };
  for (const Case& c : cases) {
    Scratch_dir dir;
    dir.write(".env.prod", c.plain);
    dir.write(".vlot.prod", "KEEP=me");
    auto created = Create_vlot(".env.prod", ".vlot.prod");
    ASSERT_FALSE(created) << c.plain;
    EXPECT_EQ(created.error().message(), c.error);
    EXPECT_EQ(read_text(".vlot.prod"), "KEEP=me");
  }
}

TEST(Create_vlot, AFileThatCannotBeWrittenIsReported) {
  Scratch_dir dir;
  dir.write(".env", "USER_KEY=" + test_user_key + "\nA=b");
  // The missing directory makes the write fail; only the fixed prefix of the message is checked.
  auto created = Create_vlot(".env", "no_such_directory/.vlot");
  ASSERT_FALSE(created);
  EXPECT_TRUE(created.error().message().starts_with("failed to write to secure file: "))
      << created.error().message();
}

TEST(Create_vlot, APlainFileFoundInAParentGetsTheEncryptedFileBesideIt) {
  Scratch_dir dir;
  dir.write("config/.env.dev", "USER_KEY=" + test_user_key + "\nA=b\n");
  dir.mkdir("app/bin");
  // The current directory moves to app/bin, two levels below the plain file, so config/.env.dev is
  // found only by searching the parent directories.
  dir.enter("app/bin");
  ASSERT_TRUE(Create_vlot("config/.env.dev", "config/.vlot.dev"));
  // The encrypted file lands in the directory where the plain file was found, not relative to
  // app/bin.
  EXPECT_EQ(read_text(dir.path() + "/config/.vlot.dev"), "A=b");
  EXPECT_FALSE(testing::exists(dir.path() + "/app/bin/config/.vlot.dev"));
}

TEST(Create_vlot, NoPlainFileAnywhereIsTheSearchError) {
  // The scratch directory lies below /tmp, so the upward search passes through it and /tmp without
  // finding the file.
  Scratch_dir dir;
  auto created = Create_vlot(".env.qa-none", ".vlot.qa-none");
  ASSERT_FALSE(created);
  // The search ends below "/": the last directory searched is /tmp.
  EXPECT_EQ(created.error().message(), "stat /tmp/.env.qa-none: No such file or directory");
}

}  // namespace
}  // namespace bc2pg
