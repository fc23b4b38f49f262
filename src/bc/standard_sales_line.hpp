// The standard_sales_line table (BC table 171): its record Standard_sales_line and its copier, staged in
// q.bc_standard_sales_line. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// These rows are for BC table 171 in the form the BC2PG table macros take. TABLE names the record
// Standard_sales_line, its identifier, the table number and the quoted name. Each F row then pairs
// a field with a text, integer or number tag. The row order is the field order for each expansion.
// The final row has no trailing backslash, so adding a row after it means adding one to
// Dimension_set_id.
#define BC2PG_TABLE_STANDARD_SALES_LINE(TABLE, F, K)                          \
  TABLE(Standard_sales_line, standard_sales_line, 171, "standard_sales_line") \
  F(Standard_sales_code, text)                                                \
  F(Line_no, integer)                                                         \
  F(Type, text)                                                               \
  F(No, text)                                                                 \
  F(Description, text)                                                        \
  F(Quantity, number)                                                         \
  F(Amount_excl_vat, number)                                                  \
  F(Unit_of_measure_code, text)                                               \
  F(Shortcut_dimension_1_code, text)                                          \
  F(Shortcut_dimension_2_code, text)                                          \
  F(Variant_code, text)                                                       \
  F(Dimension_set_id, integer)

namespace bc2pg {
// Declares the names generated from this list inside bc2pg.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_STANDARD_SALES_LINE)
}  // namespace bc2pg
