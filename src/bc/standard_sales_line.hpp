// The standard_sales_line table (BC table 171): its record Standard_sales_line and its copier, staged in
// q.bc_standard_sales_line. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_STANDARD_SALES_LINE(TABLE, F, K)                          \
  TABLE(Standard_sales_line, standard_sales_line, 171, "standard_sales_line") \
  F(Standard_sales_code, Text)                                                \
  F(Line_no, Integer)                                                         \
  F(Type, Text)                                                               \
  F(No, Text)                                                                 \
  F(Description, Text)                                                        \
  F(Quantity, Number)                                                         \
  F(Amount_excl_vat, Number)                                                  \
  F(Unit_of_measure_code, Text)                                               \
  F(Shortcut_dimension_1_code, Text)                                          \
  F(Shortcut_dimension_2_code, Text)                                          \
  F(Variant_code, Text)                                                       \
  F(Dimension_set_id, Integer)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_STANDARD_SALES_LINE)
}  // namespace bc2pg
