// The ava_parameters table (BC table 70004973): its record Ava_parameters and its copier, staged in
// q.bc_ava_parameters. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_AVA_PARAMETERS(TABLE, F, K)                     \
  TABLE(Ava_parameters, ava_parameters, 70004973, "ava_parameters") \
  F(Parameter_type, text)                                           \
  F(Parameter_value, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_AVA_PARAMETERS)
}  // namespace bc2pg
