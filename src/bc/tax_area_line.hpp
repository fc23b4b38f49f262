// The tax_area_line table (BC table 319): its record Tax_area_line and its copier, staged in
// q.bc_tax_area_line. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_TAX_AREA_LINE(TABLE, F, K)              \
  TABLE(Tax_area_line, tax_area_line, 319, "tax_area_line") \
  F(Tax_area, text)                                         \
  F(Tax_jurisdiction_code, text)                            \
  F(Jurisdiction_description, text)                         \
  F(Calculation_order, integer)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_TAX_AREA_LINE)
}  // namespace bc2pg
