/*
 * Runs the built bc2pg binary as a child process in a scratch directory and checks its exit status
 * and standard error for option errors, parser failures, the vlot action and config loading.
 * run_bc2pg starts the binary with a minimal environment and discards standard output. It sends
 * standard error to a file and reads that file back once the child has ended. count and
 * expect_no_secret inspect that text. Each test writes its config files into its own scratch
 * directory before the run.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include "config/config_files.hpp"

extern char** environ;

namespace bc2pg {
namespace {

using namespace testing;

// status stays -1 when the spawn fails; otherwise it is the exit code, or 128 plus the signal
// number.
struct Outcome {
  int status = -1;
  std::string err;
};

// Runs the bc2pg binary in `cwd` with only `env` as its environment; returns its exit status and
// standard error.
Outcome run_bc2pg(const std::string& cwd, const std::vector<std::string>& args,
                  const std::map<std::string, std::string>& env = {}) {
  // Standard error is captured in a separate scratch directory, so the capture file is kept apart
  // from the files the test writes into cwd.
  Scratch_dir out(false);
  std::string err_path = out.path() + "/stderr";
  std::vector<std::string> argv_text{BC2PG_BINARY};
  argv_text.insert(argv_text.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The char pointers point into argv_text's strings, so argv_text must stay alive until
  // posix_spawn has copied them; data() gives the non-const char* that posix_spawn's signature
  // asks for.
  for (auto& a : argv_text) argv.push_back(a.data());
  argv.push_back(nullptr);
  // PATH is the only variable not taken from env, so the child inherits nothing from the test
  // process; a USER_KEY set in the shell cannot reach a test that expects it missing.
  std::vector<std::string> env_text{"PATH=/usr/bin:/bin"};
  for (const auto& [k, v] : env) env_text.push_back(k + "=" + v);
  std::vector<char*> envp;
  for (auto& e : env_text) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Descriptor 2 (standard error) is reopened onto err_path, created or truncated with mode 0600;
  // descriptor 1 goes to /dev/null, so only standard error is checked.
  posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  // The non-portable addchdir_np changes directory only in the child, so relative config paths
  // resolve inside cwd while the test process keeps its own working directory.
  posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
  pid_t pid = 0;
  Outcome run;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) {
    ADD_FAILURE() << "cannot start " << BC2PG_BINARY;
    return run;
  }
  posix_spawn_file_actions_destroy(&actions);
  int wait_status = 0;
  waitpid(pid, &wait_status, 0);
  // Example: a child calling exit(2) gives 2, while a child killed by signal 9 gives 128 + 9 =
  // 137.
  run.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : 128 + WTERMSIG(wait_status);
  run.err = read_text(err_path);
  return run;
}

// Counts overlapping matches, since each search restarts one character after the last hit: "aa" in
// "aaa" counts 2.
int count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

void expect_no_secret(const std::string& text) {
  for (const std::string& secret :
       {test_user_key, test_secret, test_tenant, std::string("host=127.0.0.1 dbname")})
    EXPECT_EQ(text.find(secret), std::string::npos) << "secret in: " << text;
}

// Option errors leave the exit status at 0. A missing action logs its hint twice as an Option
// error and once under "Error parsing runtime options". A bad env logs once, and the absence of
// ".vlot" shows the action never ran.
TEST(Main, OptionErrorsEndWithStatusZero) {
  Scratch_dir dir(false);
  Outcome no_action = run_bc2pg(dir.path(), {});
  EXPECT_EQ(no_action.status, 0);
  EXPECT_EQ(
      count(no_action.err, "ERROR Option error error=\"action is required to be one of the following: "), 2);
  EXPECT_EQ(count(no_action.err, "ERROR Error parsing runtime options error=\"action is required"), 1);

  Outcome bad_env = run_bc2pg(dir.path(), {"-action", "vlot", "-env", "qa"});
  EXPECT_EQ(bad_env.status, 0);
  EXPECT_EQ(count(bad_env.err, "ERROR Option error error=\"env is optional, but if provided"), 1);
  EXPECT_EQ(count(bad_env.err, "Error parsing runtime options"), 0);
  EXPECT_EQ(count(bad_env.err, ".vlot"), 0);
}

// The flag parser's own failures (an undefined flag, or a flag without its argument) end with
// status 2 and usage text. Help ends with 0, even when other flags follow it.
TEST(Main, TheParserEndsWithItsOwnStatuses) {
  Scratch_dir dir(false);
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string begins;
  } cases[] = {
      {{"-undefined", "x"}, 2, "flag provided but not defined: -undefined\nUsage of bc2pg:\n"},
      {{"-action"}, 2, "flag needs an argument: -action\nUsage of bc2pg:\n"},
      {{"-h"}, 0, "Usage of bc2pg:\n  -action string\n"},
      {{"--help", "-action", "vlot"}, 0, "Usage of bc2pg:\n"},
  };
  for (const Case& c : cases) {
    Outcome run = run_bc2pg(dir.path(), c.args);
    EXPECT_EQ(run.status, c.status) << c.args[0];
    EXPECT_TRUE(run.err.starts_with(c.begins)) << run.err;
  }
}

// vlot turns config/.env.dev into config/.vlot.dev with no encrypted file present beforehand; the
// log shows the options and the success line but no "Loaded config".
TEST(Main, VlotWritesTheEncryptedFileWithoutNeedingOne) {
  Scratch_dir dir(false);
  dir.write("config/.env.dev", plain_env_text(complete_plain_config()));
  Outcome run = run_bc2pg(dir.path(), {"-action", "vlot", "-env", "dev"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.err.find("INFO Option values:\n  action=vlot\n  env=dev\n") != std::string::npos)
      << run.err;
  EXPECT_TRUE(run.err.find("INFO Created .vlot file successfully") != std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("Loaded config"), std::string::npos);
  EXPECT_EQ(read_text(dir.path() + "/config/.vlot.dev"), vlot_text(complete_plain_config()));
  expect_no_secret(run.err);
}

TEST(Main, AFailedVlotIsLoggedAndEndsWithStatusZero) {
  Scratch_dir dir(false);
  // The third line has no '=', so parsing fails there. With no -env given, the prod files in the
  // directory root are used.
  dir.write(".env.prod", "USER_KEY=" + test_user_key + "\nS_SECRET=" + test_secret + "\nbroken line\n");
  dir.write(".vlot.prod", "KEEP=me");
  Outcome run = run_bc2pg(dir.path(), {"-action", "vlot"});
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(
      run.err.find(
          "ERROR Error creating .vlot file error=\"failed to parse line 3: failed to parse line: \"") !=
      std::string::npos)
      << run.err;
  // A failed vlot leaves the existing encrypted file untouched.
  EXPECT_EQ(read_text(dir.path() + "/.vlot.prod"), "KEEP=me");
  expect_no_secret(run.err);
}

// A sync action that finds no encrypted file ends with status 1 and logs the stat failure.
TEST(Main, ASyncWithoutAnEncryptedFileEndsWithStatusOne) {
  Scratch_dir dir(false);
  Outcome run = run_bc2pg(dir.path(), {"-action", "sync_one_at_a_time"});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(
      run.err.find("ERROR Error loading config error=\"error finding .vlot file: stat /tmp/config/.vlot: ") !=
      std::string::npos)
      << run.err;
}

// A key missing from the encrypted file ends with status 2, and the last stderr line names it. The
// second run drops USER_KEY from the child's environment, and that missing key is reported the
// same way.
TEST(Main, AMissingKeyEndsWithStatusTwo) {
  Scratch_dir dir(false);
  auto plain = complete_plain_config();
  plain.erase("HOST_IP");
  dir.write("config/.vlot.prod", vlot_text(plain));
  dir.write("config/.env.prod", "unused");
  Outcome run = run_bc2pg(dir.path(), {"-action", "profile"}, {{"USER_KEY", test_user_key}});
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(run.err.ends_with("Missing environment variable: HOST_IP\n")) << run.err;
  Outcome no_key = run_bc2pg(dir.path(), {"-action", "profile"});
  EXPECT_EQ(no_key.status, 2);
  EXPECT_TRUE(no_key.err.ends_with("Missing environment variable: USER_KEY\n")) << no_key.err;
}

TEST(Main, ALoadedConfigurationIsLoggedBeforeTheActionBegins) {
  Scratch_dir dir(false);
  auto plain = complete_plain_config();
  plain.erase("S_PG_CONN_STR");  // the conductor's first read then stops the run
  dir.write("config/.vlot", vlot_text(plain));
  Outcome run =
      run_bc2pg(dir.path(), {"-action", "sync_concurrent", "-env", "test"}, {{"USER_KEY", test_user_key}});
  EXPECT_EQ(run.status, 2) << run.err;
  // The options line and the loaded-config line are located by position, so the order check below
  // compares offsets; the logged config name carries the .test suffix from -env.
  size_t options =
      run.err.find("INFO Option values:\n  action=sync_concurrent\n  env=test\n  load_scope=f\n");
  size_t loaded = run.err.find("INFO Loaded config successfully config=.vlot.test\n");
  ASSERT_NE(options, std::string::npos) << run.err;
  ASSERT_NE(loaded, std::string::npos) << run.err;
  // The options must be logged before the config is loaded.
  EXPECT_LT(options, loaded);
  EXPECT_TRUE(run.err.ends_with("Missing environment variable: S_PG_CONN_STR\n")) << run.err;
  expect_no_secret(run.err);
}

}  // namespace
}  // namespace bc2pg
