// The tax_area table (BC table 318): its record Tax_area and its copier, staged in
// q.bc_tax_area. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_TAX_AREA(TABLE, F, K)    \
  TABLE(Tax_area, tax_area, 318, "tax_area") \
  F(Code, Text)                              \
  F(Description, Text)                       \
  F(Last_modified_date_time, Date_time)      \
  F(Country_region, Text)                    \
  F(Round_tax, Text)                         \
  F(Use_external_tax_engine, Boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_TAX_AREA)
}  // namespace bc2pg
