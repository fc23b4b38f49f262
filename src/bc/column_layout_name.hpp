// The column_layout_name table (BC table 333): its record Column_layout_name and its copier, staged in
// q.bc_column_layout_name. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_COLUMN_LAYOUT_NAME(TABLE, F, K)                        \
  TABLE(Column_layout_name, column_layout_name, 333, "column_layout_name") \
  F(Name, text)                                                            \
  F(Description, text)                                                     \
  F(Analysis_view_name, text)                                              \
  F(Internal_description, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_COLUMN_LAYOUT_NAME)
}  // namespace bc2pg
