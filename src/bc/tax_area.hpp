// The tax_area table (BC table 318): its record Tax_area and its copier, staged in
// q.bc_tax_area. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_TAX_AREA(TABLE, F, K)    \
  TABLE(Tax_area, tax_area, 318, "tax_area") \
  F(Code, text)                              \
  F(Description, text)                       \
  F(Last_modified_date_time, date_time)      \
  F(Country_region, text)                    \
  F(Round_tax, text)                         \
  F(Use_external_tax_engine, boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_TAX_AREA)
}  // namespace bc2pg
