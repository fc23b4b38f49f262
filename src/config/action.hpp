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
  // which queues a copier set for it. Each kind is named, so that a new one says which it is.
  bool is_sync() const {
    switch (kind) {
      case Kind::sync_one_at_a_time:
      case Kind::sync_concurrent:
      case Kind::sync_concurrent_with_retry:
      case Kind::sync_concurrent_minimal:
      case Kind::other_sync:
        return true;
      case Kind::profile:
      case Kind::vlot:
      case Kind::other:
        return false;
    }
    return false;
  }
};

// The action named `name`, matched exactly.
Run_action parse_action(std::string name);

// The names that the command line accepts, in the order of the option's hint, joined by ", ".
std::string action_names();

}  // namespace bc2pg
