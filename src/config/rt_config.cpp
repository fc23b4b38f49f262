/*
 * Builds the program's command-line option set and splits the copiers option into copier names.
 * The options are added in a fixed order, and only action is required; env defaults to prod and
 * load_scope to f.
 */
#include "config/rt_config.hpp"

#include "config/action.hpp"
#include "platform/text.hpp"

namespace bc2pg {

Options Runtime_options() {
  Options options;
  options.add(New_required_option_list("action", "Action to perform", action_names()));
  options.add(New_option_list_with_default("env", "Environment to use", "dev, test, prod", "prod"));
  options.add(
      New_option_list_with_default("load_scope", "Load scope", "f:full, i:incremental, d:differential", "f"));
  options.add(New_option_string("restart_at", "Restart sync at the specified copier name"));
  options.add(New_option_int("parent_load_id", "Use specified parent_load_id instead of creating a new one"));
  options.add(New_option_string("copiers", "Only sync specified copiers (comma-separated)"));
  return options;
}

std::vector<std::string> split_copier_names(const std::string& copiers) {
  std::vector<std::string> names;
  if (copiers.empty()) return names;
  size_t start = 0;
  while (true) {
    // Each comma ends a piece, and empty pieces are kept. "a, b" gives "a" and "b", while "a,,b,"
    // gives "a", "", "b" and a last "". Only an empty string gives no names at all.
    size_t comma = copiers.find(',', start);
    names.push_back(
        trim_space(copiers.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
    // A piece with no comma after it is the last one, so the loop always ends here.
    if (comma == std::string::npos) return names;
    start = comma + 1;
  }
}

}  // namespace bc2pg
