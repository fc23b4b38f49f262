// The tax_group table (BC table 321): its record Tax_group and its copier, staged in
// q.bc_tax_group. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_TAX_GROUP(TABLE, F, K)      \
  TABLE(Tax_group, tax_group, 321, "tax_group") \
  F(Code, text)                                 \
  F(Description, text)                          \
  F(Last_modified_date_time, date_time)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_TAX_GROUP)
}  // namespace bc2pg
