// The action a run performs, named by the option `action`: parsed once, as the run configuration
// is built, into a kind that the entry point and the conductor switch on.
#pragma once

#include <cstdint>
#include <string>

namespace bc2pg {

struct Run_action {
  enum class Kind : uint8_t {
    sync_one_at_a_time,
    sync_concurrent,
    sync_concurrent_with_retry,
    sync_concurrent_minimal,
    profile,
    vlot,
    other_sync,  // a name that begins with "sync_" but is none of the four sync actions
    other,       // any other name, "" included
  };

  Kind kind = Kind::other;
  std::string name;  // as written: the log lines that name the action give it

  // Every name that begins with "sync_", known or not: the entry point hands it to the conductor,
  // which queues a copier set for it.
  bool is_sync() const { return kind != Kind::profile && kind != Kind::vlot && kind != Kind::other; }
};

// The action named `name`, matched exactly.
Run_action parse_action(std::string name);

// The names that the command line accepts, in the order of the option's hint, joined by ", ".
std::string action_names();

}  // namespace bc2pg
