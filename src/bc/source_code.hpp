// The source_code table (BC table 230): its record Source_code and its copier, staged in
// q.bc_source_code. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_SOURCE_CODE(TABLE, F, K)          \
  TABLE(Source_code, source_code, 230, "source_code") \
  F(Code, text)                                       \
  F(Description, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_SOURCE_CODE)
}  // namespace bc2pg
