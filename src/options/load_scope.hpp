// The load scope of a table load: what part of a table a sync reads. Plain value type.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bc2pg {

enum class Load_Scope : int16_t {
  LOAD_SCOPE_UNSPECIFIED = 0,
  LOAD_SCOPE_FULL = 1,
  LOAD_SCOPE_INCREMENTAL = 2,
  LOAD_SCOPE_DIFFERENTIAL = 3,
};

// "unspecified", "full", "incremental", "differential"; "" for any other value.
std::string String(Load_Scope scope);

// Case-insensitive: "f"/"full" 1, "i"/"incremental" 2, "d"/"differential" 3, anything else 0.
Load_Scope String_to_load_scope(std::string_view text);

}  // namespace bc2pg
