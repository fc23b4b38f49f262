// The bank_acc_reconciliation_line table (BC table 274): its record Bank_acc_reconciliation_line and its
// copier, staged in q.bc_bank_acc_reconciliation_line. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_BANK_ACC_RECONCILIATION_LINE(TABLE, F, K)                                            \
  TABLE(Bank_acc_reconciliation_line, bank_acc_reconciliation_line, 274, "bank_acc_reconciliation_line") \
  F(Bank_account_no, text)                                                                               \
  F(Statement_no, text)                                                                                  \
  F(Statement_line_no, integer)                                                                          \
  F(Document_no, text)                                                                                   \
  F(Transaction_date, date_only)                                                                         \
  F(Description, text)                                                                                   \
  F(Statement_amount, number)                                                                            \
  F(Difference, number)                                                                                  \
  F(Applied_amount, number)                                                                              \
  F(Applied_entries, integer)                                                                            \
  F(Value_date, date_only)                                                                               \
  F(Ready_for_application, boolean)                                                                      \
  F(Check_no, text)                                                                                      \
  F(Related_party_name, text)                                                                            \
  F(Additional_transaction_info, text)                                                                   \
  F(Data_exch_entry_no, integer)                                                                         \
  F(Data_exch_line_no, integer)                                                                          \
  F(Statement_type, text)                                                                                \
  F(Account_type, text)                                                                                  \
  F(Account_no, text)                                                                                    \
  F(Transaction_text, text)                                                                              \
  F(Related_party_bank_acc_no, text)                                                                     \
  F(Related_party_address, text)                                                                         \
  F(Related_party_city, text)                                                                            \
  F(Payment_reference_no, text)                                                                          \
  F(Shortcut_dimension_1_code, text)                                                                     \
  F(Shortcut_dimension_2_code, text)                                                                     \
  F(Match_confidence, text)                                                                              \
  F(Match_quality, integer)                                                                              \
  F(Sorting_order, integer)                                                                              \
  F(Parent_line_no, integer)                                                                             \
  F(Transaction_id, text)                                                                                \
  F(Dimension_set_id, integer)                                                                           \
  F(Bssi_header_dim_set_id, integer)                                                                     \
  K(Bssi_mempayment_processing_method, text, "bssi_mempayment_processing_met")                           \
  F(Bssi_memdecentralized_ap, boolean)                                                                   \
  F(Bssi_memdecentralized_ar, boolean)

namespace bc2pg {
// Passing the unexpanded macro name lets BC2PG_DECLARE_TABLE decide what TABLE, F and K become.
// bank_acc_reconciliation_line.cpp hands the same name to BC2PG_DEFINE_TABLE inside bc2pg. Adding,
// removing or retyping a field in the list therefore changes both expansions together, and nothing
// else in this file names individual fields.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BANK_ACC_RECONCILIATION_LINE)
}  // namespace bc2pg
