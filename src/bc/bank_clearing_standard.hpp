// The bank_clearing_standard table (BC table 1280): its record Bank_clearing_standard and its copier, staged
// in q.bc_bank_clearing_standard. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_BANK_CLEARING_STANDARD(TABLE, F, K)                                 \
  TABLE(Bank_clearing_standard, bank_clearing_standard, 1280, "bank_clearing_standard") \
  F(Code, text)                                                                         \
  F(Description, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BANK_CLEARING_STANDARD)
}  // namespace bc2pg
