// The standard_text table (BC table 7): its record Standard_text and its copier, staged in
// q.bc_standard_text. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_STANDARD_TEXT(TABLE, F, K)            \
  TABLE(Standard_text, standard_text, 7, "standard_text") \
  F(Code, text)                                           \
  F(Description, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_STANDARD_TEXT)
}  // namespace bc2pg
