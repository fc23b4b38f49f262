/*
 * Converts load scopes to and from text: String names each enumerator, and String_to_load_scope
 * lowercases its input and maps short or long names back, so "FULL" and "f" give the same scope.
 */
#include "options/load_scope.hpp"

#include <algorithm>
#include <cctype>

namespace bc2pg {

std::string String(Load_Scope scope) {
  switch (scope) {
    case Load_Scope::LOAD_SCOPE_UNSPECIFIED:
      return "unspecified";
    case Load_Scope::LOAD_SCOPE_FULL:
      return "full";
    case Load_Scope::LOAD_SCOPE_INCREMENTAL:
      return "incremental";
    case Load_Scope::LOAD_SCOPE_DIFFERENTIAL:
      return "differential";
  }
  return "";
}

Load_Scope String_to_load_scope(std::string_view text) {
  std::string lower(text);
  // Bytes pass through unsigned char, since std::tolower is undefined for negative char values.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower == "f" || lower == "full") return Load_Scope::LOAD_SCOPE_FULL;
  if (lower == "i" || lower == "incremental") return Load_Scope::LOAD_SCOPE_INCREMENTAL;
  if (lower == "d" || lower == "differential") return Load_Scope::LOAD_SCOPE_DIFFERENTIAL;
  return Load_Scope::LOAD_SCOPE_UNSPECIFIED;
}

}  // namespace bc2pg
