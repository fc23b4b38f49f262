// The check_ledger_entry table (BC table 272): its record Check_ledger_entry and its copier, staged in
// q.bc_check_ledger_entry. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_CHECK_LEDGER_ENTRY(TABLE, F, K)                        \
  TABLE(Check_ledger_entry, check_ledger_entry, 272, "check_ledger_entry") \
  F(Entry_no, Integer)                                                     \
  F(Bank_account_no, Text)                                                 \
  F(Bank_account_ledger_entry_no, Integer)                                 \
  F(Posting_date, Date_only)                                               \
  F(Document_type, Text)                                                   \
  F(Document_no, Text)                                                     \
  F(Description, Text)                                                     \
  F(Amount, Number)                                                        \
  F(Check_date, Date_only)                                                 \
  F(Check_no, Text)                                                        \
  F(Check_type, Text)                                                      \
  F(Bank_payment_type, Text)                                               \
  F(Entry_status, Text)                                                    \
  F(Original_entry_status, Text)                                           \
  F(Bal_account_type, Text)                                                \
  F(Bal_account_no, Text)                                                  \
  F(Open, Boolean)                                                         \
  F(Statement_status, Text)                                                \
  F(Statement_no, Text)                                                    \
  F(Statement_line_no, Integer)                                            \
  F(User_id, Text)                                                         \
  F(External_document_no, Text)                                            \
  F(Data_exch_entry_no, Integer)                                           \
  F(Data_exch_voided_entry_no, Integer)                                    \
  F(Positive_pay_exported, Boolean)                                        \
  F(Record_id_to_print, Text)                                              \
  F(Print_gen_jnl_line_system_id, Text)                                    \
  F(Trace_no, Text)                                                        \
  F(Transmission_file_name, Text)                                          \
  F(Bssi_global_dimension_1_code, Text)                                    \
  F(Bssi_global_dimension_2_code, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CHECK_LEDGER_ENTRY)
}  // namespace bc2pg
