// The standard_purchase_line table (BC table 174): its record Standard_purchase_line and its copier, staged
// in q.bc_standard_purchase_line. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_STANDARD_PURCHASE_LINE(TABLE, F, K)                                \
  TABLE(Standard_purchase_line, standard_purchase_line, 174, "standard_purchase_line") \
  F(Standard_purchase_code, Text)                                                      \
  F(Line_no, Integer)                                                                  \
  F(Type, Text)                                                                        \
  F(No, Text)                                                                          \
  F(Description, Text)                                                                 \
  F(Quantity, Number)                                                                  \
  F(Amount_excl_vat, Number)                                                           \
  F(Unit_of_measure_code, Text)                                                        \
  F(Shortcut_dimension_1_code, Text)                                                   \
  F(Shortcut_dimension_2_code, Text)                                                   \
  F(Variant_code, Text)                                                                \
  F(Dimension_set_id, Integer)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_STANDARD_PURCHASE_LINE)
}  // namespace bc2pg
