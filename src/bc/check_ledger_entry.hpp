// The check_ledger_entry table (BC table 272): its record Check_ledger_entry and its copier, staged in
// q.bc_check_ledger_entry. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_CHECK_LEDGER_ENTRY(TABLE, F, K)                        \
  TABLE(Check_ledger_entry, check_ledger_entry, 272, "check_ledger_entry") \
  F(Entry_no, integer)                                                     \
  F(Bank_account_no, text)                                                 \
  F(Bank_account_ledger_entry_no, integer)                                 \
  F(Posting_date, date_only)                                               \
  F(Document_type, text)                                                   \
  F(Document_no, text)                                                     \
  F(Description, text)                                                     \
  F(Amount, number)                                                        \
  F(Check_date, date_only)                                                 \
  F(Check_no, text)                                                        \
  F(Check_type, text)                                                      \
  F(Bank_payment_type, text)                                               \
  F(Entry_status, text)                                                    \
  F(Original_entry_status, text)                                           \
  F(Bal_account_type, text)                                                \
  F(Bal_account_no, text)                                                  \
  F(Open, boolean)                                                         \
  F(Statement_status, text)                                                \
  F(Statement_no, text)                                                    \
  F(Statement_line_no, integer)                                            \
  F(User_id, text)                                                         \
  F(External_document_no, text)                                            \
  F(Data_exch_entry_no, integer)                                           \
  F(Data_exch_voided_entry_no, integer)                                    \
  F(Positive_pay_exported, boolean)                                        \
  F(Record_id_to_print, text)                                              \
  F(Print_gen_jnl_line_system_id, text)                                    \
  F(Trace_no, text)                                                        \
  F(Transmission_file_name, text)                                          \
  F(Bssi_global_dimension_1_code, text)                                    \
  F(Bssi_global_dimension_2_code, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CHECK_LEDGER_ENTRY)
}  // namespace bc2pg
