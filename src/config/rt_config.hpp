// The program's six command-line options and the run configuration built from them and from the
// configuration keys. Built once, on the main thread, before any action starts.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/error.hpp"
#include "options/options.hpp"
#include "config/config.hpp"

namespace bc2pg {

// action, env, load_scope, restart_at, parent_load_id, copiers, in this order.
Options Runtime_options();

// Parses `args` (those after the program's name) and, unless the action is "vlot", loads the
// configuration (which may end the process). No run configuration and the validation errors
// when an option failed.
std::pair<std::optional<Rt_config>, Errors> New_rt_config_from_command_prompt(
    const std::vector<std::string>& args);

// The option `copiers` split at every "," with each piece trimmed; "" gives no names.
std::vector<std::string> split_copier_names(const std::string& copiers);

}  // namespace bc2pg
