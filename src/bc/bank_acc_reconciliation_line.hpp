// The bank_acc_reconciliation_line table (BC table 274): its record Bank_acc_reconciliation_line and its
// copier, staged in q.bc_bank_acc_reconciliation_line. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_BANK_ACC_RECONCILIATION_LINE(TABLE, F, K)                                            \
  TABLE(Bank_acc_reconciliation_line, bank_acc_reconciliation_line, 274, "bank_acc_reconciliation_line") \
  F(Bank_account_no, Text)                                                                               \
  F(Statement_no, Text)                                                                                  \
  F(Statement_line_no, Integer)                                                                          \
  F(Document_no, Text)                                                                                   \
  F(Transaction_date, Date_only)                                                                         \
  F(Description, Text)                                                                                   \
  F(Statement_amount, Number)                                                                            \
  F(Difference, Number)                                                                                  \
  F(Applied_amount, Number)                                                                              \
  F(Applied_entries, Integer)                                                                            \
  F(Value_date, Date_only)                                                                               \
  F(Ready_for_application, Boolean)                                                                      \
  F(Check_no, Text)                                                                                      \
  F(Related_party_name, Text)                                                                            \
  F(Additional_transaction_info, Text)                                                                   \
  F(Data_exch_entry_no, Integer)                                                                         \
  F(Data_exch_line_no, Integer)                                                                          \
  F(Statement_type, Text)                                                                                \
  F(Account_type, Text)                                                                                  \
  F(Account_no, Text)                                                                                    \
  F(Transaction_text, Text)                                                                              \
  F(Related_party_bank_acc_no, Text)                                                                     \
  F(Related_party_address, Text)                                                                         \
  F(Related_party_city, Text)                                                                            \
  F(Payment_reference_no, Text)                                                                          \
  F(Shortcut_dimension_1_code, Text)                                                                     \
  F(Shortcut_dimension_2_code, Text)                                                                     \
  F(Match_confidence, Text)                                                                              \
  F(Match_quality, Integer)                                                                              \
  F(Sorting_order, Integer)                                                                              \
  F(Parent_line_no, Integer)                                                                             \
  F(Transaction_id, Text)                                                                                \
  F(Dimension_set_id, Integer)                                                                           \
  F(Bssi_header_dim_set_id, Integer)                                                                     \
  K(Bssi_mempayment_processing_method, Text, "bssi_mempayment_processing_met")                           \
  F(Bssi_memdecentralized_ap, Boolean)                                                                   \
  F(Bssi_memdecentralized_ar, Boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BANK_ACC_RECONCILIATION_LINE)
}  // namespace bc2pg
