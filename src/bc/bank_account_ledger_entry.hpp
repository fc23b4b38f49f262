// The bank_account_ledger_entry table (BC table 271): its record Bank_account_ledger_entry and its copier,
// staged in q.bc_bank_account_ledger_entry. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// There are no K entries, so every field reaches F with only a name and a type tag. Entry_no comes
// first and is an integer. Posting_date, Closed_at_date, Document_date and Statement_date use
// date_only. Closed_by_entry_no, Reversed_by_entry_no, Reversed_entry_no and Transaction_no are
// plain integers, so the list itself records no link between them and Entry_no. Amounts come as
// separate number fields, such as Amount and Amount_lcy or Debit_amount and Debit_amount_lcy. The
// missing backslash after Shortcut_dimension_8_code is what ends the macro, so a new last field
// must move that backslash-free position down.
#define BC2PG_TABLE_BANK_ACCOUNT_LEDGER_ENTRY(TABLE, F, K)                                      \
  TABLE(Bank_account_ledger_entry, bank_account_ledger_entry, 271, "bank_account_ledger_entry") \
  F(Entry_no, integer)                                                                          \
  F(Bank_account_no, text)                                                                      \
  F(Posting_date, date_only)                                                                    \
  F(Document_type, text)                                                                        \
  F(Document_no, text)                                                                          \
  F(Description, text)                                                                          \
  F(Currency_code, text)                                                                        \
  F(Amount, number)                                                                             \
  F(Remaining_amount, number)                                                                   \
  F(Amount_lcy, number)                                                                         \
  F(Bank_acc_posting_group, text)                                                               \
  F(Global_dimension_1_code, text)                                                              \
  F(Global_dimension_2_code, text)                                                              \
  F(Our_contact_code, text)                                                                     \
  F(User_id, text)                                                                              \
  F(Source_code, text)                                                                          \
  F(Open, boolean)                                                                              \
  F(Positive, boolean)                                                                          \
  F(Closed_by_entry_no, integer)                                                                \
  F(Closed_at_date, date_only)                                                                  \
  F(Journal_templ_name, text)                                                                   \
  F(Journal_batch_name, text)                                                                   \
  F(Reason_code, text)                                                                          \
  F(Bal_account_type, text)                                                                     \
  F(Bal_account_no, text)                                                                       \
  F(Transaction_no, integer)                                                                    \
  F(Statement_status, text)                                                                     \
  F(Statement_no, text)                                                                         \
  F(Statement_line_no, integer)                                                                 \
  F(Debit_amount, number)                                                                       \
  F(Credit_amount, number)                                                                      \
  F(Debit_amount_lcy, number)                                                                   \
  F(Credit_amount_lcy, number)                                                                  \
  F(Document_date, date_only)                                                                   \
  F(External_document_no, text)                                                                 \
  F(Reversed, boolean)                                                                          \
  F(Reversed_by_entry_no, integer)                                                              \
  F(Reversed_entry_no, integer)                                                                 \
  F(Statement_date, date_only)                                                                  \
  F(Check_ledger_entries, integer)                                                              \
  F(Dimension_set_id, integer)                                                                  \
  F(Shortcut_dimension_3_code, text)                                                            \
  F(Shortcut_dimension_4_code, text)                                                            \
  F(Shortcut_dimension_5_code, text)                                                            \
  F(Shortcut_dimension_6_code, text)                                                            \
  F(Shortcut_dimension_7_code, text)                                                            \
  F(Shortcut_dimension_8_code, text)

namespace bc2pg {
// Because the list macro is passed unexpanded, BC2PG_DECLARE_TABLE controls how each TABLE, F and
// K call is turned into code. bank_account_ledger_entry.cpp hands the same name to
// BC2PG_DEFINE_TABLE within bc2pg, so a field added here reaches both expansions without further
// edits.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BANK_ACCOUNT_LEDGER_ENTRY)
}  // namespace bc2pg
