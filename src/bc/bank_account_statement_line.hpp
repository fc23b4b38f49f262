// The bank_account_statement_line table (BC table 276): its record Bank_account_statement_line and its
// copier, staged in q.bc_bank_account_statement_line. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// The first nine entries match the first nine of the bank_acc_reconciliation_line list in name,
// type tag and order. The two lists are separate macros, though, so editing one never changes the
// other. There is no K entry. Type is a text field, and appending a field needs a backslash on the
// Transaction_id line.
#define BC2PG_TABLE_BANK_ACCOUNT_STATEMENT_LINE(TABLE, F, K)                                          \
  TABLE(Bank_account_statement_line, bank_account_statement_line, 276, "bank_account_statement_line") \
  F(Bank_account_no, text)                                                                            \
  F(Statement_no, text)                                                                               \
  F(Statement_line_no, integer)                                                                       \
  F(Document_no, text)                                                                                \
  F(Transaction_date, date_only)                                                                      \
  F(Description, text)                                                                                \
  F(Statement_amount, number)                                                                         \
  F(Difference, number)                                                                               \
  F(Applied_amount, number)                                                                           \
  F(Type, text)                                                                                       \
  F(Applied_entries, integer)                                                                         \
  F(Value_date, date_only)                                                                            \
  F(Check_no, text)                                                                                   \
  F(Transaction_id, text)

namespace bc2pg {
// Only the list macro's name is passed, so BC2PG_DECLARE_TABLE invokes it with whatever TABLE, F
// and K it defines.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BANK_ACCOUNT_STATEMENT_LINE)
}  // namespace bc2pg
