// The program's six command-line options and the run configuration built from them and from the
// configuration keys. Built once, on the main thread, before any action starts.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/config.hpp"
#include "options/options.hpp"
#include "platform/error.hpp"

namespace bc2pg {

// action, env, load_scope, restart_at, parent_load_id, copiers, in this order.
Options Runtime_options();

// The option `copiers` split at every "," with each piece trimmed; "" gives no names.
std::vector<std::string> split_copier_names(const std::string& copiers);

}  // namespace bc2pg
