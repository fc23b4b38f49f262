// The bank_acc_reconciliation table (BC table 273): its record Bank_acc_reconciliation and its copier, staged
// in q.bc_bank_acc_reconciliation. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Each expansion calls the supplied TABLE once, before anything else, with the record name, a bare
// lower-case token, the table number and a string literal. It then calls F once per field, top to
// bottom, with the field name and a bare type tag. This list never calls K, and Bank_statement is
// its only bytes field. Every line but the last ends in a backslash. To append a field, add a
// backslash to the Dimension_set_id line; otherwise the macro ends there and the new F line falls
// outside it.
#define BC2PG_TABLE_BANK_ACC_RECONCILIATION(TABLE, F, K)                                  \
  TABLE(Bank_acc_reconciliation, bank_acc_reconciliation, 273, "bank_acc_reconciliation") \
  F(Bank_account_no, text)                                                                \
  F(Statement_no, text)                                                                   \
  F(Statement_ending_balance, number)                                                     \
  F(Statement_date, date_only)                                                            \
  F(Balance_last_statement, number)                                                       \
  F(Bank_statement, bytes)                                                                \
  F(Total_balance_on_bank_account, number)                                                \
  F(Total_applied_amount, number)                                                         \
  F(Total_transaction_amount, number)                                                     \
  F(Total_unposted_applied_amount, number)                                                \
  F(Total_difference, number)                                                             \
  F(Total_paid_amount, number)                                                            \
  F(Total_received_amount, number)                                                        \
  F(Statement_type, text)                                                                 \
  F(Shortcut_dimension_1_code, text)                                                      \
  F(Shortcut_dimension_2_code, text)                                                      \
  F(Post_payments_only, boolean)                                                          \
  F(Import_posted_transactions, text)                                                     \
  F(Total_outstd_bank_transactions, number)                                               \
  F(Total_outstd_payments, number)                                                        \
  F(Bank_account_balance_lcy, number)                                                     \
  F(Total_positive_adjustments, number)                                                   \
  F(Total_negative_adjustments, number)                                                   \
  F(Copy_vat_setup_to_jnl_line, boolean)                                                  \
  F(Bank_account_name, text)                                                              \
  F(Allow_duplicated_transactions, boolean)                                               \
  F(Dimension_set_id, integer)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BANK_ACC_RECONCILIATION)
}  // namespace bc2pg
