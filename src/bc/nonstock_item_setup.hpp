// The nonstock_item_setup table (BC table 5719): its record Nonstock_item_setup and its copier, staged in
// q.bc_nonstock_item_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_NONSTOCK_ITEM_SETUP(TABLE, F, K)                           \
  TABLE(Nonstock_item_setup, nonstock_item_setup, 5719, "nonstock_item_setup") \
  F(Primary_key, text)                                                         \
  F(No_format, text)                                                           \
  F(No_format_separator, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_NONSTOCK_ITEM_SETUP)
}  // namespace bc2pg
