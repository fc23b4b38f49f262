// The language table (BC table 8): its record Language and its copier, staged in
// q.bc_language. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_LANGUAGE(TABLE, F, K)  \
  TABLE(Language, language, 8, "language") \
  F(Code, text)                            \
  F(Name, text)                            \
  F(Windows_language_id, integer)          \
  F(Windows_language_name, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_LANGUAGE)
}  // namespace bc2pg
