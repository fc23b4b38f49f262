#include "config/load_config.hpp"

#include <cstdlib>

#include "config/env.hpp"
#include "identity/ms_client.hpp"
#include "platform/context.hpp"
#include "platform/file.hpp"
#include "platform/log.hpp"
#include "config/env_file.hpp"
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

Result<Config> Load_config(const std::string& filepath_override) {
  std::string path = filepath_override;
  if (path.empty() || !File_exists(path)) {
    auto found = Find_closest_filepath("config/.vlot");
    if (!found)
      return fail(Error::wrap("error finding .vlot file: " + found.error().message(), found.error()));
    path = *found;
  }
  // The identity authority and the API host are the operator's, from the process environment
  // only: a line of the env file naming one of them would send the client secret or the bearer
  // token to another host.
  static const std::vector<std::string> operator_only_keys = {"MS_AUTHORITY_URL", "BC_API_URL"};
  if (auto loaded = Load_env_file(path, operator_only_keys); !loaded)
    return fail(Error::wrap("error loading file: " + path + ": " + loaded.error().message(), loaded.error()));

  Config config;
  config.Context_timeout = minutes_or_default("CONTEXT_TIMEOUT_MINUTES", 120);
  config.Single_process_timeout = minutes_or_default("SINGLE_PROCESS_TIMEOUT_MINUTES", 60);
  config.Retry_delay = minutes_or_default("RETRY_DELAY_MINUTES", 5);
  config.Log_level = log_level_of(Must_have_env("LOG_LEVEL"));
  config.Bc_ms_client = New_ms_client("bc");
  config.Pbi_ms_client = New_ms_client("pbi");
  config.Host_ip = Must_have_env("HOST_IP");
  config.Local_ip = Must_have_env("LOCAL_IP");
  config.Grpc_port = Must_have_env("GRPC_PORT");
  config.Full_sync_level = Must_have_env_int("FULL_SYNC_LEVEL");
  config.Full_sync_schedule = Must_have_env("FULL_SYNC_SCHEDULE");
  config.Incr_sync_level = Must_have_env_int("INCR_SYNC_LEVEL");
  config.Incr_sync_schedule = Must_have_env("INCR_SYNC_SCHEDULE");
  config.Max_concurrent = Must_have_env_int("MAX_CONCURRENT");
  config.Max_fetch_size = Must_have_env_int("MAX_FETCH_SIZE");
  return config;
}

Config Must_load_config(const std::string& environment) {
  Env_filepaths paths = Determine_env_file(environment);
  auto config = Load_config(paths.Vlot_filepath);
  if (!config) {
    log::error("Error loading config", {{"error", config.error()}});
    std::exit(1);
  }
  log::info("Loaded config successfully", {{"config", paths.Vlot_filepath}});
  return std::move(*config);
}

}  // namespace bc2pg
