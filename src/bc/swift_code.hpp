// The swift_code table (BC table 1210): its record Swift_code and its copier, staged in
// q.bc_swift_code. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_SWIFT_CODE(TABLE, F, K)         \
  TABLE(Swift_code, swift_code, 1210, "swift_code") \
  F(Code, text)                                     \
  F(Name, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_SWIFT_CODE)
}  // namespace bc2pg
