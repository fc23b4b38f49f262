// The standard_purchase_code table (BC table 173): its record Standard_purchase_code and its copier, staged
// in q.bc_standard_purchase_code. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_STANDARD_PURCHASE_CODE(TABLE, F, K)                                \
  TABLE(Standard_purchase_code, standard_purchase_code, 173, "standard_purchase_code") \
  F(Code, text)                                                                        \
  F(Description, text)                                                                 \
  F(Currency_code, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_STANDARD_PURCHASE_CODE)
}  // namespace bc2pg
