// The over_receipt_code table (BC table 8510): its record Over_receipt_code and its copier, staged in
// q.bc_over_receipt_code. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_OVER_RECEIPT_CODE(TABLE, F, K)                       \
  TABLE(Over_receipt_code, over_receipt_code, 8510, "over_receipt_code") \
  F(Code, text)                                                          \
  F(Description, text)                                                   \
  K(Default_1, boolean, "default")                                       \
  F(Over_receipt_tolerance_percent, number)                              \
  F(Required_approval, boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_OVER_RECEIPT_CODE)
}  // namespace bc2pg
