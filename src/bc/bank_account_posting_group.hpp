// The bank_account_posting_group table (BC table 277): its record Bank_account_posting_group and its copier,
// staged in q.bc_bank_account_posting_group. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_BANK_ACCOUNT_POSTING_GROUP(TABLE, F, K)                                        \
  TABLE(Bank_account_posting_group, bank_account_posting_group, 277, "bank_account_posting_group") \
  F(Code, text)                                                                                    \
  F(G_l_account_no, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BANK_ACCOUNT_POSTING_GROUP)
}  // namespace bc2pg
