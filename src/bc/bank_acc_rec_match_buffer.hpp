// The bank_acc_rec_match_buffer table (BC table 2711): its record Bank_acc_rec_match_buffer and its copier,
// staged in q.bc_bank_acc_rec_match_buffer. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_BANK_ACC_REC_MATCH_BUFFER(TABLE, F, K)                                       \
  TABLE(Bank_acc_rec_match_buffer, bank_acc_rec_match_buffer, 2711, "bank_acc_rec_match_buffer") \
  F(Ledger_entry_no, integer)                                                                    \
  F(Statement_no, text)                                                                          \
  F(Statement_line_no, integer)                                                                  \
  F(Bank_account_no, text)                                                                       \
  F(Match_id, integer)                                                                           \
  F(Is_processed, boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BANK_ACC_REC_MATCH_BUFFER)
}  // namespace bc2pg
