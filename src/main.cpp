// The entry point: builds the run configuration from the command line and the configuration
// keys, then performs the one action of the run and ends with the run's exit status.
#include <cstdlib>
#include <string>
#include <vector>

#include "conductor/conductor.hpp"
#include "platform/context.hpp"
#include "platform/log.hpp"
#include "config/load_config.hpp"
#include "config/rt_config.hpp"
#include "vlot/secure_filer.hpp"

namespace {

using namespace bc2pg;

// The sync actions and "profile": the conductor performs them to their end; failed tables are
// reported in the log and the load ledger only.
void perform_with_conductor(const Rt_config& rt_config) {
  Context ctx = Context::background();
  std::unique_ptr<Conductor> conductor = New_conductor(ctx, rt_config);
  (void)conductor->Perform_action(ctx);
  conductor->Close();
}

void write_encrypted_env_file(const Rt_config& rt_config) {
  Env_filepaths paths = Determine_env_file(rt_config.Environment);
  if (auto created = Create_vlot(paths.Env_filepath, paths.Vlot_filepath); !created) {
    log::error("Error creating .vlot file", {{"error", created.error()}});
    return;
  }
  log::info("Created .vlot file successfully");
}

void run(const std::vector<std::string>& args) {
  auto [rt_config, errors] = New_rt_config_from_command_prompt(args);
  if (!errors.empty()) {
    for (const Error& e : errors) log::error("Error parsing runtime options", {{"error", e}});
    return;
  }
  if (!rt_config) return;

  const std::string& action = rt_config->Action;
  if (action.starts_with("sync_") || action == "profile") {
    perform_with_conductor(*rt_config);
  } else if (action == "vlot") {
    write_encrypted_env_file(*rt_config);
  } else {
    log::error("Unhandled action", {{"action", action}});
  }
}

}  // namespace

int main(int argc, char** argv) {
  run(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
  std::exit(0);
}
