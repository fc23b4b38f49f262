// The miniform_function_group table (BC table 7702): its record Miniform_function_group and its copier,
// staged in q.bc_miniform_function_group. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_MINIFORM_FUNCTION_GROUP(TABLE, F, K)                                   \
  TABLE(Miniform_function_group, miniform_function_group, 7702, "miniform_function_group") \
  F(Code, text)                                                                            \
  F(Description, text)                                                                     \
  F(Key_def, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_MINIFORM_FUNCTION_GROUP)
}  // namespace bc2pg
