/*
 * Maps an action name to its kind and lists the known names for the option's hint. An exact match
 * against named_actions wins. Otherwise a name that starts with "sync_" becomes other_sync, and
 * any other name becomes other.
 */
#include "config/action.hpp"

#include <array>
#include <string_view>
#include <utility>

namespace bc2pg {

namespace {

using Kind = Run_action::Kind;

// In the order of the option's hint.
constexpr std::array<std::pair<std::string_view, Kind>, 6> named_actions{{
    {"sync_one_at_a_time", Kind::sync_one_at_a_time},
    {"sync_concurrent", Kind::sync_concurrent},
    {"sync_concurrent_with_retry", Kind::sync_concurrent_with_retry},
    {"sync_concurrent_minimal", Kind::sync_concurrent_minimal},
    {"profile", Kind::profile},
    {"vlot", Kind::vlot},
}};

}  // namespace

Run_action parse_action(std::string name) {
  // The prefix decides the kind first, and only an exact known name replaces it. For example,
  // "sync_foo" stays other_sync, and "Sync_concurrent" is other because matching is
  // case-sensitive.
  Kind kind = name.starts_with("sync_") ? Kind::other_sync : Kind::other;
  for (const auto& [known, known_kind] : named_actions)
    if (name == known) kind = known_kind;
  return {kind, std::move(name)};
}

std::string action_names() {
  std::string names;
  for (const auto& [name, kind] : named_actions) {
    if (!names.empty()) names += ", ";
    names += name;
  }
  return names;
}

}  // namespace bc2pg
