#include "config/load_config.hpp"

#include "config/env.hpp"
#include "config/env_file.hpp"
#include "platform/context.hpp"
#include "platform/file.hpp"
#include "platform/file_search.hpp"

namespace bc2pg {

namespace {

std::chrono::seconds minutes_or_default(const std::string& key, int64_t default_minutes) {
  int64_t minutes = Get_env_int(key);
  if (minutes == 0) minutes = default_minutes;
  // A number of minutes beyond what the clock's durations hold means the clock's end: the
  // longest duration, at which deadlines saturate. Converted unchecked it would wrap to a time
  // in the past and end every table at once.
  constexpr std::chrono::seconds longest =
      std::chrono::duration_cast<std::chrono::seconds>(Context::Clock::duration::max());
  constexpr int64_t most_minutes = longest.count() / 60;
  if (minutes > most_minutes) return longest;
  if (minutes < -most_minutes) return -longest;
  return std::chrono::minutes(minutes);
}

int64_t log_level_of(const std::string& text) {
  if (text == "debug") return -4;
  if (text == "info") return 0;
  if (text == "warn") return 4;
  if (text == "error") return 8;
  return 0;
}

}  // namespace

Env_filepaths Determine_env_file(const std::string& environment) {
  std::string env_name = ".env";
  std::string vlot_name = ".vlot";
  if (!environment.empty()) {
    env_name += "." + environment;
    vlot_name += "." + environment;
  }
  if (file_exists("config/" + env_name)) return {"config/" + env_name, "config/" + vlot_name};
  if (file_exists("../" + env_name)) return {"../" + env_name, vlot_name};
  return {env_name, vlot_name};
}

Result<Config> Load_config(const std::string& filepath_override, const Token_holder_maker& new_token_holder) {
  std::string path = filepath_override;
  if (path.empty() || !File_exists(path)) {
    auto found = Find_closest_filepath("config/.vlot");
    if (!found)
      return fail(Error::wrap("error finding .vlot file: " + found.error().message(), found.error())
                      .in_kind(Error_kind::configuration));
    path = *found;
  }
  // The identity authority and the API host are the operator's, from the process environment
  // only: a line of the env file naming one of them would send the client secret or the bearer
  // token to another host.
  static const std::vector<std::string> operator_only_keys = {"MS_AUTHORITY_URL", "BC_API_URL"};
  if (auto loaded = load_env_file(path, operator_only_keys); !loaded)
    return fail(Error::wrap("error loading file: " + path + ": " + loaded.error().message(), loaded.error())
                    .in_kind(Error_kind::configuration));

  Config config;
  config.Context_timeout = minutes_or_default("CONTEXT_TIMEOUT_MINUTES", 120);
  config.Single_process_timeout = minutes_or_default("SINGLE_PROCESS_TIMEOUT_MINUTES", 60);
  config.Retry_delay = minutes_or_default("RETRY_DELAY_MINUTES", 5);
  // Each key in its turn: the first that cannot be used is the one the run names.
  Status read;
  auto text = [&read](std::string& field, const char* key) {
    if (!read) return;
    auto value = Must_have_env(key);
    if (!value)
      read = fail(value.error());
    else
      field = std::move(*value);
  };
  auto integer = [&read](int64_t& field, const char* key) {
    if (!read) return;
    auto value = Must_have_env_int(key);
    if (!value)
      read = fail(value.error());
    else
      field = *value;
  };
  auto holder = [&read, &new_token_holder](std::shared_ptr<Ms_client>& field, const char* usage) {
    if (!read) return;
    auto made = new_token_holder(usage);
    if (!made)
      read = fail(made.error());
    else
      field = std::move(*made);
  };
  std::string log_level;
  text(log_level, "LOG_LEVEL");
  config.Log_level = log_level_of(log_level);
  holder(config.Bc_ms_client, "bc");
  holder(config.Pbi_ms_client, "pbi");
  text(config.Host_ip, "HOST_IP");
  text(config.Local_ip, "LOCAL_IP");
  text(config.Grpc_port, "GRPC_PORT");
  integer(config.Full_sync_level, "FULL_SYNC_LEVEL");
  text(config.Full_sync_schedule, "FULL_SYNC_SCHEDULE");
  integer(config.Incr_sync_level, "INCR_SYNC_LEVEL");
  text(config.Incr_sync_schedule, "INCR_SYNC_SCHEDULE");
  integer(config.Max_concurrent, "MAX_CONCURRENT");
  integer(config.Max_fetch_size, "MAX_FETCH_SIZE");
  if (!read) return fail(read.error());
  return config;
}

}  // namespace bc2pg
