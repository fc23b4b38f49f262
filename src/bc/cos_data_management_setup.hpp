// The cos_data_management_setup table (BC table 71134575): its record Cos_data_management_setup and its
// copier, staged in q.bc_cos_data_management_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_COS_DATA_MANAGEMENT_SETUP(TABLE, F, K)                                           \
  TABLE(Cos_data_management_setup, cos_data_management_setup, 71134575, "cos_data_management_setup") \
  F(Cos_primary_key, text)                                                                           \
  F(Cos_company_logo, text)                                                                          \
  F(Cos_setup_complete, boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_COS_DATA_MANAGEMENT_SETUP)
}  // namespace bc2pg
