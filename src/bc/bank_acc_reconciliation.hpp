// The bank_acc_reconciliation table (BC table 273): its record Bank_acc_reconciliation and its copier, staged
// in q.bc_bank_acc_reconciliation. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_BANK_ACC_RECONCILIATION(TABLE, F, K)                                  \
  TABLE(Bank_acc_reconciliation, bank_acc_reconciliation, 273, "bank_acc_reconciliation") \
  F(Bank_account_no, Text)                                                                \
  F(Statement_no, Text)                                                                   \
  F(Statement_ending_balance, Number)                                                     \
  F(Statement_date, Date_only)                                                            \
  F(Balance_last_statement, Number)                                                       \
  F(Bank_statement, Bytes)                                                                \
  F(Total_balance_on_bank_account, Number)                                                \
  F(Total_applied_amount, Number)                                                         \
  F(Total_transaction_amount, Number)                                                     \
  F(Total_unposted_applied_amount, Number)                                                \
  F(Total_difference, Number)                                                             \
  F(Total_paid_amount, Number)                                                            \
  F(Total_received_amount, Number)                                                        \
  F(Statement_type, Text)                                                                 \
  F(Shortcut_dimension_1_code, Text)                                                      \
  F(Shortcut_dimension_2_code, Text)                                                      \
  F(Post_payments_only, Boolean)                                                          \
  F(Import_posted_transactions, Text)                                                     \
  F(Total_outstd_bank_transactions, Number)                                               \
  F(Total_outstd_payments, Number)                                                        \
  F(Bank_account_balance_lcy, Number)                                                     \
  F(Total_positive_adjustments, Number)                                                   \
  F(Total_negative_adjustments, Number)                                                   \
  F(Copy_vat_setup_to_jnl_line, Boolean)                                                  \
  F(Bank_account_name, Text)                                                              \
  F(Allow_duplicated_transactions, Boolean)                                               \
  F(Dimension_set_id, Integer)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BANK_ACC_RECONCILIATION)
}  // namespace bc2pg
