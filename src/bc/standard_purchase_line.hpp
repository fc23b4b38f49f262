// The standard_purchase_line table (BC table 174): its record Standard_purchase_line and its copier, staged
// in q.bc_standard_purchase_line. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// This is a row list for the BC2PG table macros. Each caller passes its own TABLE, F and K, so the
// one list feeds every expansion. The TABLE row gives the record name, its lower-case identifier,
// BC table 174 and the quoted table name. Each F row pairs a field with a type tag, and every
// expansion sees the rows in this order. K is an accepted parameter, but no row here uses it.
// Every row but the last ends in a backslash, so a new field appended after Dimension_set_id needs
// one added to that row.
#define BC2PG_TABLE_STANDARD_PURCHASE_LINE(TABLE, F, K)                                \
  TABLE(Standard_purchase_line, standard_purchase_line, 174, "standard_purchase_line") \
  F(Standard_purchase_code, text)                                                      \
  F(Line_no, integer)                                                                  \
  F(Type, text)                                                                        \
  F(No, text)                                                                          \
  F(Description, text)                                                                 \
  F(Quantity, number)                                                                  \
  F(Amount_excl_vat, number)                                                           \
  F(Unit_of_measure_code, text)                                                        \
  F(Shortcut_dimension_1_code, text)                                                   \
  F(Shortcut_dimension_2_code, text)                                                   \
  F(Variant_code, text)                                                                \
  F(Dimension_set_id, integer)

namespace bc2pg {
// Expands the list above inside namespace bc2pg, so the generated names live there.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_STANDARD_PURCHASE_LINE)
}  // namespace bc2pg
