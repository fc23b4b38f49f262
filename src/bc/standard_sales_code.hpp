// The standard_sales_code table (BC table 170): its record Standard_sales_code and its copier, staged in
// q.bc_standard_sales_code. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_STANDARD_SALES_CODE(TABLE, F, K)                          \
  TABLE(Standard_sales_code, standard_sales_code, 170, "standard_sales_code") \
  F(Code, text)                                                               \
  F(Description, text)                                                        \
  F(Currency_code, text)                                                      \
  F(Bssi_shortcut_dimension_1_code, text)                                     \
  F(Bssi_shortcut_dimension_2_code, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_STANDARD_SALES_CODE)
}  // namespace bc2pg
