/*
 * Tests how the run configuration is built from an encrypted env file and the process environment:
 * which keys get defaults, how minute values saturate, which keys the process wins or alone sets,
 * how the file is searched for, and what each failure says. Most tests write a plain config
 * through vlot_text into a scratch directory, set keys through a guarded environment, and then
 * call Load_config, load_environment_config or a constructor that reads the keys again. Each test
 * that sets a new USER_KEY calls reset_decrypter_for_testing after setting it, so decryption uses
 * that key and not one held from an earlier test. The last group checks that identifiers,
 * credentials and connection strings are decrypted when each client is made, and that error
 * messages leave their secrets out.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "app/app.hpp"
#include "config/config_files.hpp"
#include "config/env.hpp"
#include "identity/ms_client.hpp"
#include "platform/context.hpp"
#include "support/net.hpp"
#include "vlot/encrypter.hpp"

namespace bc2pg {
namespace {

using namespace testing;
using testing::closed_port;

// Adds a scratch directory to Config_keys_test, whose env member the tests use to set and unset
// keys; relative paths such as config/.vlot written through dir are the ones Load_config finds.
class Load_config_test : public Config_keys_test {
 protected:
  Scratch_dir dir;
};

// The command prompt of `args`, which must not end the run.
Command_prompt prompt_of(const std::vector<std::string>& args) {
  // A failed parse is reported once, and an empty prompt is returned, so the caller's
  // ASSERT_TRUE(rt) then stops the test instead of it reading an error result.
  auto prompt = New_rt_config_from_command_prompt(args);
  if (!prompt) {
    ADD_FAILURE() << prompt.error().message();
    return {};
  }
  return std::move(*prompt);
}

// Tells an unset key from an empty one, which std::getenv alone shows only as a null pointer.
std::string getenv_or(const char* key, const char* otherwise) {
  const char* value = std::getenv(key);
  return value ? value : otherwise;
}

TEST_F(Load_config_test, ReadsEveryKeyWithDefaults) {
  dir.write("config/.vlot.dev", vlot_text(complete_plain_config()));
  auto config = Load_config("config/.vlot.dev");
  ASSERT_TRUE(config) << config.error().message();
  EXPECT_EQ(config->Context_timeout, std::chrono::minutes(120));
  EXPECT_EQ(config->Single_process_timeout, std::chrono::minutes(60));
  EXPECT_EQ(config->Retry_delay, std::chrono::minutes(5));
  EXPECT_EQ(config->Log_level, 0);
  EXPECT_EQ(config->Host_ip, "10.0.0.1");
  EXPECT_EQ(config->Local_ip, "127.0.0.1");
  EXPECT_EQ(config->Grpc_port, "50051");
  EXPECT_EQ(config->Full_sync_level, 1);
  EXPECT_EQ(config->Full_sync_schedule, "0 2 * * *");
  EXPECT_EQ(config->Incr_sync_level, 2);
  EXPECT_EQ(config->Incr_sync_schedule, "*/15 * * * *");
  EXPECT_EQ(config->Max_concurrent, 4);
  EXPECT_EQ(config->Max_fetch_size, 0);
  // Asserted before the scope and tenant checks below dereference the two clients.
  ASSERT_TRUE(config->Bc_ms_client);
  ASSERT_TRUE(config->Pbi_ms_client);
  EXPECT_EQ(config->Bc_ms_client->scope(), "https://api.businesscentral.dynamics.com/.default");
  EXPECT_EQ(config->Pbi_ms_client->scope(), "https://analysis.windows.net/powerbi/api/.default");
  EXPECT_EQ(config->Bc_ms_client->Tenant_uid().Value(), test_tenant);
}

// Traced: missing, "0", "x" and "" all give 120 minutes while "-5" is kept as -5; for the level,
// info, INFO and warning give 0 and only "warn" gives 4, so "warning" is not read as warn.
TEST_F(Load_config_test, MinutesAndLogLevels) {
  struct Case {
    const char* minutes;  // nullptr: missing
    int64_t expected;
    const char* log_level;
    int64_t level;
  } cases[] = {
      {nullptr, 120, "info", 0}, {"0", 120, "INFO", 0}, {"x", 120, "warning", 0},
      {"-5", -5, "debug", -4},   {"30", 30, "warn", 4}, {"", 120, "error", 8},
  };
  dir.write("config/.vlot", vlot_text(complete_plain_config()));
  for (const Case& c : cases) {
    // A nullopt value unsets the key, which is how the missing case is made.
    env.set("CONTEXT_TIMEOUT_MINUTES", c.minutes ? std::optional<std::string>(c.minutes) : std::nullopt);
    env.set("LOG_LEVEL", c.log_level);
    auto config = Load_config("config/.vlot");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->Context_timeout, std::chrono::minutes(c.expected))
        << (c.minutes ? c.minutes : "missing");
    EXPECT_EQ(config->Log_level, c.level) << c.log_level;
  }
}

// Minutes beyond what the clock holds mean the clock's end, for each of the three keys: a
// deadline from them is never in the past.
TEST_F(Load_config_test, MinutesBeyondTheClockSaturate) {
  using std::chrono::seconds;
  // The clock's largest span in whole seconds; every case that cannot fit comes back as exactly
  // this, or as its negative below zero.
  const seconds longest = std::chrono::duration_cast<seconds>(Context::Clock::duration::max());
  struct Case {
    const char* minutes;
    seconds expected;
  } cases[] = {
      {"200000000", longest},
      {"999999999", longest},
      {"153722868", longest},
      {"9223372036854775807", longest},
      {"153722867", std::chrono::minutes(153722867)},
      {"-9223372036854775807", -longest},
      {"-5", std::chrono::minutes(-5)},
  };
  // 153722867 minutes still fits and maps exactly, while 153722868 is the first count that
  // saturates, so the two cases pin the boundary from both sides.
  dir.write("config/.vlot", vlot_text(complete_plain_config()));
  for (const char* key :
       {"CONTEXT_TIMEOUT_MINUTES", "SINGLE_PROCESS_TIMEOUT_MINUTES", "RETRY_DELAY_MINUTES"}) {
    for (const Case& c : cases) {
      env.set(key, c.minutes);
      auto config = Load_config("config/.vlot");
      ASSERT_TRUE(config);
      seconds got = std::string(key) == "CONTEXT_TIMEOUT_MINUTES"          ? config->Context_timeout
                    : std::string(key) == "SINGLE_PROCESS_TIMEOUT_MINUTES" ? config->Single_process_timeout
                                                                           : config->Retry_delay;
      EXPECT_EQ(got, c.expected) << key << "=" << c.minutes;
      // A saturated span must not wrap to a past deadline: the context is done at once only for a
      // negative span, as the -5 case shows.
      auto [ctx, cancel] = Context::with_timeout(Context::background(), got);
      EXPECT_EQ(ctx.done(), got < seconds::zero()) << key << "=" << c.minutes;
      cancel();
    }
    // Unset before the next key so that only one of the three keys differs from the file in each
    // round.
    env.unset(key);
  }
}

TEST_F(Load_config_test, AKeyInTheProcessEnvironmentWinsOverTheFile) {
  env.set("HOST_IP", "from-process");
  dir.write("config/.vlot", vlot_text(complete_plain_config()));
  EXPECT_EQ(Load_config("config/.vlot")->Host_ip, "from-process");
}

// The two hosts decide where the client secret and the bearer token go: an env file line that
// names one is ignored, and only the process environment sets them.
TEST_F(Load_config_test, TheTwoHostsComeOnlyFromTheProcessEnvironment) {
  struct Case {
    const char* key;
    std::optional<std::string> from_process;
  } cases[] = {
      {"MS_AUTHORITY_URL", std::nullopt},
      {"MS_AUTHORITY_URL", "https://login.example.test"},
      {"BC_API_URL", std::nullopt},
      {"BC_API_URL", "https://api.example.test"},
  };
  // Each case writes a file that names the host with another value, loads it, and then checks that
  // the process value is unchanged: still unset if it was unset, and still the set text if it was
  // set.
  for (const Case& c : cases) {
    env.set(c.key, c.from_process);
    auto plain = complete_plain_config();
    plain[c.key] = "https://elsewhere.example.test";
    dir.write("config/.vlot", vlot_text(plain));
    auto config = Load_config("config/.vlot");
    ASSERT_TRUE(config) << config.error().message();
    // Had the file's line been exported, an unset host would read as the elsewhere address here.
    EXPECT_EQ(getenv_or(c.key, "unset"), c.from_process.value_or("unset")) << c.key;
    EXPECT_EQ(config->Host_ip, "10.0.0.1");  // the file's other lines are loaded
  }
}

// USER_KEY is removed from the process, so only the key line written before the encrypted lines
// can decrypt the tenant that is checked below.
TEST_F(Load_config_test, AKeyLineInTheEncryptedFileSuppliesAMissingUserKey) {
  env.unset("USER_KEY");
  dir.write("config/.vlot", "USER_KEY=" + test_user_key + "\n" + vlot_text(complete_plain_config()));
  auto config = Load_config("config/.vlot");
  ASSERT_TRUE(config);
  EXPECT_EQ(config->Bc_ms_client->Tenant_uid().Value(), test_tenant);
}

// The chosen config/.vlot.dev is absent from a/b and its parents, so the upward search reaches the
// scratch root's config/.vlot, whose HOST_IP marks it as the file that was loaded.
TEST_F(Load_config_test, WithoutTheChosenFileTheNearestConfigVlotIsLoaded) {
  auto plain = complete_plain_config();
  plain["HOST_IP"] = "nearest";
  dir.write("config/.vlot", vlot_text(plain));
  dir.mkdir("a/b");
  dir.enter("a/b");
  auto config = Load_config("config/.vlot.dev");
  ASSERT_TRUE(config) << config.error().message();
  EXPECT_EQ(config->Host_ip, "nearest");
}

// A regular file named config makes the stat of work/config/.vlot fail with a different error than
// a missing file, and the search stops there with that error instead of going on to the parent's
// config/.vlot.
TEST_F(Load_config_test, AFileNamedConfigStopsTheSearchBeforeAParentsConfigVlot) {
  dir.write("config/.vlot", vlot_text(complete_plain_config()));
  dir.mkdir("work");
  dir.write("work/config", "not a directory");
  dir.enter("work");
  auto config = Load_config("config/.vlot.dev");
  ASSERT_FALSE(config);
  EXPECT_EQ(config.error().message(),
            "error finding .vlot file: stat " + dir.path() + "/work/config/.vlot: Not a directory");
  // load_environment_config reports the same search failure and classes it as a configuration
  // error.
  auto chosen = load_environment_config("dev");
  ASSERT_FALSE(chosen);
  EXPECT_EQ(chosen.error().kind(), Error_kind::configuration);
  EXPECT_EQ(chosen.error().message(),
            "error finding .vlot file: stat " + dir.path() + "/work/config/.vlot: Not a directory");
}

TEST_F(Load_config_test, NoEncryptedFileAnywhereIsTheSearchError) {
  // The expected message names /tmp/config/.vlot, so this test expects the search to fail at that
  // path.
  auto config = Load_config(".vlot.dev");
  ASSERT_FALSE(config);
  EXPECT_EQ(config.error().message(),
            "error finding .vlot file: stat /tmp/config/.vlot: No such file or directory");
  EXPECT_EQ(config.error().kind(), Error_kind::configuration);
}

// The message gives the file and the line number but not the line's text.
TEST_F(Load_config_test, AnUnloadableFileIsNamed) {
  dir.write(".vlot.dev", "NOT A KEY LINE");
  auto config = Load_config(".vlot.dev");
  ASSERT_FALSE(config);
  EXPECT_EQ(config.error().message(), "error loading file: .vlot.dev: line 1: no \"=\" after the key");
  EXPECT_EQ(config.error().kind(), Error_kind::configuration);
}

TEST_F(Load_config_test, TheEnvironmentsConfigNamesTheChosenPathOrIsAConfigurationError) {
  dir.write("config/.vlot", vlot_text(complete_plain_config()));
  dir.write("config/.env.dev", "plain");
  // The chosen file config/.vlot.dev is absent; the nearest config/.vlot is loaded instead.
  EXPECT_EXIT(
      {
        if (load_environment_config("dev")) std::exit(7);
      },
      ::testing::ExitedWithCode(7), "INFO Loaded config successfully config=config/.vlot.dev");
  // With the nearest file gone, the same call has nothing to load.
  std::filesystem::remove("config/.vlot");
  auto missing = load_environment_config("dev");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().kind(), Error_kind::configuration);
  EXPECT_TRUE(
      missing.error().message().starts_with("error finding .vlot file: stat /tmp/config/.vlot: No such file"))
      << missing.error().message();
}

// Each case removes or spoils a single key in an otherwise complete file: an empty value counts as
// missing, "one" is not an integer, and the message names only the first key that fails.
TEST_F(Load_config_test, StopsAtTheFirstKeyThatFails) {
  struct Case {
    std::string key;
    std::optional<std::string> value;
    std::string message;
  } cases[] = {
      {"LOG_LEVEL", std::nullopt, "Missing environment variable: LOG_LEVEL"},
      {"HOST_IP", "", "Missing environment variable: HOST_IP"},
      {"FULL_SYNC_LEVEL", "one", "Invalid integer value for environment variable: FULL_SYNC_LEVEL"},
      {"MAX_FETCH_SIZE", std::nullopt, "Missing environment variable: MAX_FETCH_SIZE"},
      {"S_MS_TENANT_UID", std::nullopt, "Missing environment variable: S_MS_TENANT_UID"},
  };
  for (const Case& c : cases) {
    auto plain = complete_plain_config();
    if (c.value)
      plain[c.key] = *c.value;
    else
      plain.erase(c.key);
    // Each case in a clean environment: a loaded file's keys stay in it.
    clear_config_keys(env);
    env.set("USER_KEY", test_user_key);
    // Done after USER_KEY is set, so each case decrypts with this key.
    reset_decrypter_for_testing();
    dir.write("config/.vlot", vlot_text(plain));
    EXPECT_EQ(setting_error(Load_config("config/.vlot")), c.message) << c.key;
  }
}

// USER_KEY is unset, so any decryption would fail with another message; getting the LOG_LEVEL
// message shows the log level is read before identity values are decrypted.
TEST_F(Load_config_test, AMissingLogLevelStopsBeforeAnyIdentityValueIsDecrypted) {
  env.unset("USER_KEY");
  auto plain = complete_plain_config();
  plain.erase("LOG_LEVEL");
  dir.write("config/.vlot", vlot_text(plain));
  EXPECT_EQ(setting_error(Load_config("config/.vlot")), "Missing environment variable: LOG_LEVEL");
}

// The message gives the byte count, 15 against 36, and the key without its S_ prefix, but not the
// value.
TEST_F(Load_config_test, AnIdentifierOfTheWrongLengthStopsWithoutShowingIt) {
  auto plain = complete_plain_config();
  plain["S_MS_CLIENT_UID"] = "short-client-id";
  dir.write("config/.vlot", vlot_text(plain));
  EXPECT_EQ(setting_error(Load_config("config/.vlot")),
            "invalid UID: (15 bytes, 36 expected) for key: MS_CLIENT_UID");
}

// The environment is cleared of config keys and no file is written, yet every vlot prompt parses:
// scope and env default to full and prod, "d" and "Incremental" both parse, copier names are
// trimmed with an empty entry kept as "", and "+5" gives 5.
TEST(Rt_config, TheVlotActionNeedsNoConfiguration) {
  Env_guard env;
  clear_config_keys(env);
  Scratch_dir dir;
  struct Case {
    std::vector<std::string> args;
    Load_Scope scope;
    std::vector<std::string> copiers;
    int64_t parent;
    std::string environment;
  } cases[] = {
      {{"-action", "vlot"}, Load_Scope::LOAD_SCOPE_FULL, {}, 0, "prod"},
      {{"-action", "vlot", "-load_scope", "differential", "-env", "dev"},
       Load_Scope::LOAD_SCOPE_DIFFERENTIAL,
       {},
       0,
       "dev"},
      {{"-action", "vlot", "-load_scope", "d"}, Load_Scope::LOAD_SCOPE_DIFFERENTIAL, {}, 0, "prod"},
      {{"-action", "vlot", "-load_scope", "Incremental"}, Load_Scope::LOAD_SCOPE_INCREMENTAL, {}, 0, "prod"},
      {{"-action", "vlot", "-copiers", " gl_entries ,  , customers ", "-parent_load_id", "+5"},
       Load_Scope::LOAD_SCOPE_FULL,
       {"gl_entries", "", "customers"},
       5,
       "prod"},
  };
  for (const Case& c : cases) {
    auto [rt, errors] = prompt_of(c.args);
    ASSERT_TRUE(rt);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(rt->Action.kind, Run_action::Kind::vlot);
    EXPECT_EQ(rt->Action.name, "vlot");
    EXPECT_EQ(rt->Environment, c.environment);
    EXPECT_EQ(rt->Load_scope, c.scope);
    EXPECT_EQ(rt->Copier_names, c.copiers);
    EXPECT_EQ(rt->Parent_load_id, c.parent);
    // No configuration is loaded for the vlot action, so no token holder exists.
    EXPECT_FALSE(rt->config.Bc_ms_client);
  }
}

TEST(Rt_config, OptionErrorsComeBackWithoutARunConfiguration) {
  Scratch_dir dir;
  // Without -action the one error lists the allowed actions.
  auto [rt, errors] = prompt_of({"-env", "dev"});
  EXPECT_FALSE(rt);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].message().starts_with("action is required to be one of the following: "));
  // With -env qa, the vlot action comes back with neither a run configuration nor an error.
  auto [rt2, errors2] = prompt_of({"-action", "vlot", "-env", "qa"});
  EXPECT_FALSE(rt2);
  EXPECT_TRUE(errors2.empty());
}

TEST(Rt_config, ASyncActionLoadsTheConfiguration) {
  Env_guard env;
  clear_config_keys(env);
  env.set("USER_KEY", test_user_key);
  reset_decrypter_for_testing();
  Scratch_dir dir;
  dir.write("config/.env.test", "plain");
  dir.write("config/.vlot.test", vlot_text(complete_plain_config()));
  // The first -env wins over the later "-env prod", and the stray "ignored" word does not make the
  // parse fail.
  auto [rt, errors] = prompt_of(
      {"-action", "sync_concurrent", "-env", "test", "-restart_at", "gl_entries", "ignored", "-env", "prod"});
  ASSERT_TRUE(rt);
  EXPECT_EQ(rt->Environment, "test");
  EXPECT_EQ(rt->Restart_at, "gl_entries");
  EXPECT_EQ(rt->config.Max_concurrent, 4);
  ASSERT_TRUE(rt->config.Bc_ms_client);
  // Reset again so later tests do not decrypt with this test's decrypter.
  reset_decrypter_for_testing();
}

TEST_F(Load_config_test, Identifiers) {
  // Must_decrypt_vlot_uid reads the S_-prefixed key and decrypts it: the tenant decrypts, while a
  // 22-byte text fails the 36-byte length check.
  env.set("S_MS_TENANT_UID", *New_encrypter(test_user_key)->Encrypt_string(test_tenant));
  env.set("S_MS_CLIENT_UID", *New_encrypter(test_user_key)->Encrypt_string("confidential-but-short"));
  EXPECT_EQ(Must_decrypt_vlot_uid("MS_TENANT_UID")->Value(), test_tenant);
  EXPECT_EQ(setting_error(Must_decrypt_vlot_uid("MS_CLIENT_UID")),
            "invalid UID: (22 bytes, 36 expected) for key: MS_CLIENT_UID");
}

TEST(New_ms_client, DecryptsTheCredentialsAnew) {
  Env_guard env;
  clear_config_keys(env);
  reset_decrypter_for_testing();
  env.set("USER_KEY", test_user_key);
  Encrypter encrypter = *New_encrypter(test_user_key);
  env.set("S_MS_TENANT_UID", *encrypter.Encrypt_string(test_tenant));
  env.set("S_MS_CLIENT_UID", *encrypter.Encrypt_string(test_client));
  env.set("S_MS_CLIENT_SECRET", *encrypter.Encrypt_string(test_secret));
  auto client = *New_ms_client("bc");
  EXPECT_EQ(client->Tenant_uid().Value(), test_tenant);
  EXPECT_EQ(client->Client_uid().Value(), test_client);
  // No token has been fetched, so none counts as recent.
  EXPECT_FALSE(client->Is_token_recent());
  // Unsetting the secret after the first client is made makes the second call fail, so each call
  // reads the secret from the environment again.
  env.unset("S_MS_CLIENT_SECRET");
  EXPECT_EQ(setting_error(New_ms_client("pbi")), "Missing environment variable: S_MS_CLIENT_SECRET");
  reset_decrypter_for_testing();
}

// The fetcher takes the tenant from the record's BC token holder, which also serves its tokens,
// and its host from BC_API_URL, else the default.
TEST(New_bc_fetcher, FormsTheBaseUriFromTheRecordsHolderAndTheHostVariable) {
  Env_guard env;
  clear_config_keys(env);
  reset_decrypter_for_testing();
  env.set("USER_KEY", test_user_key);
  Encrypter encrypter = *New_encrypter(test_user_key);
  env.set("S_BC_ENVIRONMENT", *encrypter.Encrypt_string("production"));
  env.set("S_BC_COMPANY_UID", *encrypter.Encrypt_string("company-1"));
  Config conf;
  conf.Bc_ms_client = std::make_shared<Ms_client>(
      Ms_client_config{New_uid(test_tenant).first, New_uid(test_client).first, test_secret}, "bc",
      Ms_client::default_authority_url);
  struct Case {
    std::optional<std::string> api_url;
    std::string host;
  } cases[] = {
      {std::nullopt, "https://api.businesscentral.dynamics.com"},
      {"http://127.0.0.1:8080/", "http://127.0.0.1:8080"},
  };
  for (const Case& c : cases) {
    env.set("BC_API_URL", c.api_url);
    auto fetcher = New_bc_fetcher(conf);
    ASSERT_TRUE(fetcher) << fetcher.error().message();
    // Traced for the second case: the trailing slash of the host is dropped, then come /v2.0/, the
    // holder's tenant, the decrypted environment "production", the fixed API path, and
    // companies(company-1)/.
    EXPECT_EQ((*fetcher)->Base_uri,
              c.host + "/v2.0/" + test_tenant + "/production/api/kelvora/custom/v1.0/companies(company-1)/");
  }
  // A default Config has no BC token holder, and making the fetcher fails with this message.
  EXPECT_EQ(setting_error(New_bc_fetcher(Config{})),
            "the configuration holds no token holder for the BC API");
  reset_decrypter_for_testing();
}

TEST(New_loader, AConnectionStringThatCannotBeParsedIsASettingError) {
  Env_guard env;
  clear_config_keys(env);
  env.set("USER_KEY", test_user_key);
  Encrypter encrypter = *New_encrypter(test_user_key);
  // The two malformed strings must fail with a single-line message that does not contain the
  // password; the well-formed one must still make a loader even though nothing listens on its
  // port.
  struct Case {
    std::string conn_str;
    std::string says;  // empty: the loader is made
  } cases[] = {
      {"host=db user=app password=Hunter2Secret 'x", "Failed to create connection pool: "},
      {"postgresql://app:Hunter2Secret@[db/x", "Failed to create connection pool: "},
      {"host=127.0.0.1 port=" + std::to_string(closed_port()) + " password=Hunter2Secret", ""},
  };
  for (const auto& c : cases) {
    // Reset per case because S_PG_CONN_STR changes on each round.
    reset_decrypter_for_testing();
    env.set("S_PG_CONN_STR", *encrypter.Encrypt_string(c.conn_str));
    auto loader = New_loader(Context::background());
    if (c.says.empty()) {
      ASSERT_TRUE(loader) << loader.error().message();
      // Closed at once, since the test needs only to see that the loader was made.
      loader->Close();
      continue;
    }
    std::string said = setting_error(loader);
    EXPECT_EQ(said.rfind(c.says, 0), 0u) << said;
    EXPECT_EQ(said.find('\n'), std::string::npos) << said;
    EXPECT_EQ(said.find("Hunter2Secret"), std::string::npos) << said;
  }
  reset_decrypter_for_testing();
}

}  // namespace
}  // namespace bc2pg
