// The bank_account_statement_line table (BC table 276): its record Bank_account_statement_line and its
// copier, staged in q.bc_bank_account_statement_line. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_BANK_ACCOUNT_STATEMENT_LINE(TABLE, F, K)                                          \
  TABLE(Bank_account_statement_line, bank_account_statement_line, 276, "bank_account_statement_line") \
  F(Bank_account_no, Text)                                                                            \
  F(Statement_no, Text)                                                                               \
  F(Statement_line_no, Integer)                                                                       \
  F(Document_no, Text)                                                                                \
  F(Transaction_date, Date_only)                                                                      \
  F(Description, Text)                                                                                \
  F(Statement_amount, Number)                                                                         \
  F(Difference, Number)                                                                               \
  F(Applied_amount, Number)                                                                           \
  F(Type, Text)                                                                                       \
  F(Applied_entries, Integer)                                                                         \
  F(Value_date, Date_only)                                                                            \
  F(Check_no, Text)                                                                                   \
  F(Transaction_id, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BANK_ACCOUNT_STATEMENT_LINE)
}  // namespace bc2pg
