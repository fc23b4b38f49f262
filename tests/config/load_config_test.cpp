// The choice of the env files, the env-file reader and the reading of the configuration keys.
#include "config/load_config.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "config/config_files.hpp"
#include "config/env.hpp"
#include "config/env_file.hpp"
#include "config/rt_config.hpp"
#include "platform/log.hpp"

namespace bc2pg {
namespace {

using namespace testing;

// Starts each search one byte after the last match, so overlapping matches count: "aaa" holds "aa"
// twice.
int occurrences(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Gives `otherwise` only when the variable is unset; an empty value comes back empty. This lets
// the tests tell an empty value from a missing one by passing "-".
std::string getenv_or(const char* key, const char* otherwise) {
  const char* value = std::getenv(key);
  return value ? value : otherwise;
}

// Each case makes a fresh scratch directory with a subdirectory work, writes the plain file at
// plain_at relative to the scratch root, then enters work. The expected paths are relative to
// work. Where the plain file lies decides the vlot file's directory too: config/ when the file is
// in work/config, else the current directory. A file in the parent is reached through "../". When
// none is found, the default names in the current directory are used. An empty environment drops
// the suffix, and a file of another environment is not taken.
TEST(Determine_env_file, ThePlainFilesPlaceDecidesBoth) {
  struct Case {
    const char* plain_at;  // relative to the working directory, or "" for none
    const char* environment;
    const char* env_path;
    const char* vlot_path;
  } cases[] = {
      {"work/config/.env.dev", "dev", "config/.env.dev", "config/.vlot.dev"},
      {".env.dev", "dev", "../.env.dev", ".vlot.dev"},
      {"", "dev", ".env.dev", ".vlot.dev"},
      {"work/.env.prod", "prod", ".env.prod", ".vlot.prod"},
      {"work/config/.env", "", "config/.env", "config/.vlot"},
      {"work/config/.env.test", "dev", ".env.dev", ".vlot.dev"},
  };
  for (const Case& c : cases) {
    Scratch_dir dir;
    dir.mkdir("work");
    // An empty plain_at writes no file, which gives the case where nothing is found.
    if (*c.plain_at) dir.write(c.plain_at, "USER_KEY=x");
    dir.enter("work");
    Env_filepaths paths = Determine_env_file(c.environment);
    EXPECT_EQ(paths.Env_filepath, c.env_path) << c.plain_at;
    EXPECT_EQ(paths.Vlot_filepath, c.vlot_path) << c.plain_at;
  }
}

// Shows the reader's rules in one file. Comment and blank lines are skipped, and a trailing CR and
// spaces are trimmed. An export prefix and spaces around '=' are allowed, and quotes are removed.
// Inner and trailing '=' are kept, and an empty value sets an empty variable. A variable already
// set in the process is not replaced by the file.
TEST(Env_file, LoadsLinesWithoutReplacingSetVariables) {
  Env_guard env;
  for (const char* key : {"BC2PG_T_A", "BC2PG_T_B", "BC2PG_T_C", "BC2PG_T_D", "BC2PG_T_E", "BC2PG_T_F"})
    env.unset(key);
  env.set("BC2PG_T_F", "from the process");
  Scratch_dir dir;
  dir.write(
      "f",
      "# comment\n\nBC2PG_T_A=plain value \r\nexport BC2PG_T_B = \"quoted = value\"\nBC2PG_T_C='single'\n"
      "BC2PG_T_D=QUJDRA==\nBC2PG_T_E=\nBC2PG_T_F=from the file");
  ASSERT_TRUE(load_env_file("f"));
  EXPECT_EQ(getenv_or("BC2PG_T_A", "-"), "plain value");
  EXPECT_EQ(getenv_or("BC2PG_T_B", "-"), "quoted = value");
  EXPECT_EQ(getenv_or("BC2PG_T_C", "-"), "single");
  EXPECT_EQ(getenv_or("BC2PG_T_D", "-"), "QUJDRA==");
  EXPECT_EQ(getenv_or("BC2PG_T_E", "-"), "");
  EXPECT_EQ(getenv_or("BC2PG_T_F", "-"), "from the process");
}

// The env file's values carry no check of their own, so a file that others may change is worth
// one warning line; it names the file and never a value, and the file is still read.
TEST(Env_file, WarnsOnceWhenGroupOrOthersMayWriteIt) {
  struct Case {
    const char* name;
    mode_t mode;
    int warnings;
  } cases[] = {{"owner only", 0600, 0},
               {"readable by all", 0644, 0},
               {"group may write", 0660, 1},
               {"others may write", 0602, 1}};
  // Only a set group-write or others-write bit warns: 0600 and 0644 stay quiet, while 0660 and
  // 0602 each give exactly one line.
  for (const Case& k : cases) {
    Env_guard env;
    env.unset("BC2PG_T_W");
    Scratch_dir dir;
    std::string path = dir.write("f", "BC2PG_T_W=a value to keep quiet\n");
    ASSERT_EQ(::chmod(path.c_str(), k.mode), 0);
    std::string lines;
    // The sink captures only around this one load. It is reset before the asserts, since a failing
    // ASSERT returns at once and would leave the sink writing into this loop's local string.
    log::set_sink_for_tests([&](std::string_view line) { lines += line; });
    auto loaded = load_env_file("f");
    log::set_sink_for_tests(nullptr);
    ASSERT_TRUE(loaded) << k.name;
    EXPECT_EQ(getenv_or("BC2PG_T_W", "-"), "a value to keep quiet") << k.name;
    EXPECT_EQ(occurrences(lines, "WARN Env file is writable by group or others"), k.warnings)
        << k.name << lines;
    EXPECT_EQ(occurrences(lines, "file=f"), k.warnings) << k.name << lines;
    EXPECT_EQ(lines.find("keep quiet"), std::string::npos) << k.name;
  }
}

TEST(Env_file, AMalformedLineSetsNothingAndIsNamedByNumber) {
  Env_guard env;
  env.unset("BC2PG_T_G");
  Scratch_dir dir;
  dir.write("f", "BC2PG_T_G=1\nthis line holds a secret\n");
  auto loaded = load_env_file("f");
  ASSERT_FALSE(loaded);
  EXPECT_EQ(loaded.error().message(), "line 2: no \"=\" after the key");
  EXPECT_EQ(std::getenv("BC2PG_T_G"), nullptr);
  EXPECT_EQ(load_env_file("missing").error().message(), "open missing: No such file or directory");
}

// The token holders are made in their place among the keys: a key before them that fails is
// named without asking for a holder, and a holder that cannot be made stops the reading there.
TEST(Load_config, MakesTheTokenHoldersInTheirPlaceAmongTheKeys) {
  Env_guard env;
  clear_config_keys(env);
  env.set("USER_KEY", test_user_key);
  reset_decrypter_for_testing();
  Scratch_dir dir;
  // With LOG_LEVEL missing, the read fails before any holder is asked. With HOST_IP missing and a
  // failing holder, the read stops at "bc" and never reaches HOST_IP. With holders that work, both
  // "bc" and "pbi" are made before HOST_IP is found missing. A complete file asks for both and
  // succeeds.
  struct Case {
    const char* missing_key;
    bool holder_fails;
    std::vector<std::string> usages;
    std::string message;
  } cases[] = {
      {"LOG_LEVEL", false, {}, "Missing environment variable: LOG_LEVEL"},
      {"HOST_IP", true, {"bc"}, "no holder for bc"},
      {"HOST_IP", false, {"bc", "pbi"}, "Missing environment variable: HOST_IP"},
      {"", false, {"bc", "pbi"}, "(no error)"},
  };
  for (const Case& c : cases) {
    // Each case in a clean environment: a loaded file's keys stay in it.
    clear_config_keys(env);
    env.set("USER_KEY", test_user_key);
    auto plain = complete_plain_config();
    // In the last case no key has the empty name, so erase removes nothing and the file is
    // complete.
    plain.erase(c.missing_key);
    // The relative path resolves inside the scratch directory, which Scratch_dir made the working
    // directory.
    dir.write("config/.vlot", vlot_text(plain));
    std::vector<std::string> usages;
    auto config =
        Load_config("config/.vlot", [&](const std::string& usage) -> Result<std::shared_ptr<Ms_client>> {
          usages.push_back(usage);
          if (c.holder_fails) return fail(Error::of_kind(Error_kind::setting, "no holder for " + usage));
          // An empty pointer counts as a made holder, as the complete case's success shows; only
          // the order of the requests is checked.
          return std::shared_ptr<Ms_client>();
        });
    EXPECT_EQ(setting_error(config), c.message) << c.missing_key;
    EXPECT_EQ(usages, c.usages) << c.missing_key;
  }
  // Drops the decrypter built from this test's key so that it is not left for later tests.
  reset_decrypter_for_testing();
}

// Empty text gives no names. Otherwise there is one name per comma-separated piece, trimmed, with
// empty pieces kept, so "," gives two empty names.
TEST(Rt_config, SplitCopierNames) {
  EXPECT_TRUE(split_copier_names("").empty());
  EXPECT_EQ(split_copier_names("a"), std::vector<std::string>{"a"});
  EXPECT_EQ(split_copier_names(" a ,, b"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(split_copier_names(","), (std::vector<std::string>{"", ""}));
}

TEST(Rt_config, AnActionIsKnownByItsExactNameAndKeepsItsName) {
  using Kind = Run_action::Kind;
  struct Case {
    std::string name;
    Kind kind;
  };
  const std::vector<Case> cases{
      {"sync_one_at_a_time", Kind::sync_one_at_a_time},
      {"sync_concurrent", Kind::sync_concurrent},
      {"sync_concurrent_with_retry", Kind::sync_concurrent_with_retry},
      {"sync_concurrent_minimal", Kind::sync_concurrent_minimal},
      {"profile", Kind::profile},
      {"vlot", Kind::vlot},
      {"sync_x", Kind::other_sync},
      {"sync_", Kind::other_sync},
      {"sync_concurrent ", Kind::other_sync},
      {"Sync_concurrent", Kind::other},
      {"Profile", Kind::other},
      {"vlot2", Kind::other},
      {"sync", Kind::other},
      {"", Kind::other},
  };
  // Only the exact lowercase names map to their own kinds. Any other name that starts with
  // "sync_", even with a trailing space, is other_sync, and the rest is other. The name is kept as
  // given, and is_sync() follows the "sync_" prefix alone.
  for (const Case& c : cases) {
    Run_action action = parse_action(c.name);
    EXPECT_EQ(action.kind, c.kind) << c.name;
    EXPECT_EQ(action.name, c.name);
    EXPECT_EQ(action.is_sync(), c.name.starts_with("sync_")) << c.name;
  }
  // The names that the command line accepts are the ones the parser knows, in the hint's order.
  std::string known;
  // The first six cases are the known names in the hint's order, so the bound of 6 must match how
  // many of them lead the list.
  for (size_t i = 0; i < 6; ++i) known += (i ? ", " : "") + cases[i].name;
  EXPECT_EQ(action_names(), known);
}

}  // namespace
}  // namespace bc2pg
