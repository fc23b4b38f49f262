// The bank_account_ledger_entry table (BC table 271): its record Bank_account_ledger_entry and its copier,
// staged in q.bc_bank_account_ledger_entry. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_BANK_ACCOUNT_LEDGER_ENTRY(TABLE, F, K)                                      \
  TABLE(Bank_account_ledger_entry, bank_account_ledger_entry, 271, "bank_account_ledger_entry") \
  F(Entry_no, Integer)                                                                          \
  F(Bank_account_no, Text)                                                                      \
  F(Posting_date, Date_only)                                                                    \
  F(Document_type, Text)                                                                        \
  F(Document_no, Text)                                                                          \
  F(Description, Text)                                                                          \
  F(Currency_code, Text)                                                                        \
  F(Amount, Number)                                                                             \
  F(Remaining_amount, Number)                                                                   \
  F(Amount_lcy, Number)                                                                         \
  F(Bank_acc_posting_group, Text)                                                               \
  F(Global_dimension_1_code, Text)                                                              \
  F(Global_dimension_2_code, Text)                                                              \
  F(Our_contact_code, Text)                                                                     \
  F(User_id, Text)                                                                              \
  F(Source_code, Text)                                                                          \
  F(Open, Boolean)                                                                              \
  F(Positive, Boolean)                                                                          \
  F(Closed_by_entry_no, Integer)                                                                \
  F(Closed_at_date, Date_only)                                                                  \
  F(Journal_templ_name, Text)                                                                   \
  F(Journal_batch_name, Text)                                                                   \
  F(Reason_code, Text)                                                                          \
  F(Bal_account_type, Text)                                                                     \
  F(Bal_account_no, Text)                                                                       \
  F(Transaction_no, Integer)                                                                    \
  F(Statement_status, Text)                                                                     \
  F(Statement_no, Text)                                                                         \
  F(Statement_line_no, Integer)                                                                 \
  F(Debit_amount, Number)                                                                       \
  F(Credit_amount, Number)                                                                      \
  F(Debit_amount_lcy, Number)                                                                   \
  F(Credit_amount_lcy, Number)                                                                  \
  F(Document_date, Date_only)                                                                   \
  F(External_document_no, Text)                                                                 \
  F(Reversed, Boolean)                                                                          \
  F(Reversed_by_entry_no, Integer)                                                              \
  F(Reversed_entry_no, Integer)                                                                 \
  F(Statement_date, Date_only)                                                                  \
  F(Check_ledger_entries, Integer)                                                              \
  F(Dimension_set_id, Integer)                                                                  \
  F(Shortcut_dimension_3_code, Text)                                                            \
  F(Shortcut_dimension_4_code, Text)                                                            \
  F(Shortcut_dimension_5_code, Text)                                                            \
  F(Shortcut_dimension_6_code, Text)                                                            \
  F(Shortcut_dimension_7_code, Text)                                                            \
  F(Shortcut_dimension_8_code, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BANK_ACCOUNT_LEDGER_ENTRY)
}  // namespace bc2pg
