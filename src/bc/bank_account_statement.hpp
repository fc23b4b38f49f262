// The bank_account_statement table (BC table 275): its record Bank_account_statement and its copier, staged
// in q.bc_bank_account_statement. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// The text fields are Bank_account_no, Statement_no and Bank_account_name, and Statement_date is
// date_only. Every other field is a number, and there is no K entry. To append a field, first add
// a backslash to the Total_neg_diff_at_posting line.
#define BC2PG_TABLE_BANK_ACCOUNT_STATEMENT(TABLE, F, K)                                \
  TABLE(Bank_account_statement, bank_account_statement, 275, "bank_account_statement") \
  F(Bank_account_no, text)                                                             \
  F(Statement_no, text)                                                                \
  F(Statement_ending_balance, number)                                                  \
  F(Statement_date, date_only)                                                         \
  F(Balance_last_statement, number)                                                    \
  F(Bank_account_name, text)                                                           \
  F(G_l_balance_at_posting_date, number)                                               \
  F(Outstd_payments_at_posting, number)                                                \
  F(Outstd_transact_at_posting, number)                                                \
  F(Total_pos_diff_at_posting, number)                                                 \
  F(Total_neg_diff_at_posting, number)

namespace bc2pg {
// The list macro name goes in unexpanded, so BC2PG_DECLARE_TABLE decides what its TABLE, F and K
// calls produce.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BANK_ACCOUNT_STATEMENT)
}  // namespace bc2pg
