// The general_posting_setup table (BC table 252): its record General_posting_setup and its copier, staged in
// q.bc_general_posting_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_GENERAL_POSTING_SETUP(TABLE, F, K)                              \
  TABLE(General_posting_setup, general_posting_setup, 252, "general_posting_setup") \
  F(Gen_bus_posting_group, Text)                                                    \
  F(Gen_prod_posting_group, Text)                                                   \
  F(Sales_account, Text)                                                            \
  F(Sales_line_disc_account, Text)                                                  \
  F(Sales_inv_disc_account, Text)                                                   \
  F(Sales_pmt_disc_debit_acc, Text)                                                 \
  F(Purch_account, Text)                                                            \
  F(Purch_line_disc_account, Text)                                                  \
  F(Purch_inv_disc_account, Text)                                                   \
  F(Purch_pmt_disc_credit_acc, Text)                                                \
  F(Cogs_account, Text)                                                             \
  F(Inventory_adjmt_account, Text)                                                  \
  F(Sales_credit_memo_account, Text)                                                \
  F(Purch_credit_memo_account, Text)                                                \
  F(Sales_pmt_disc_credit_acc, Text)                                                \
  F(Purch_pmt_disc_debit_acc, Text)                                                 \
  F(Sales_pmt_tol_debit_acc, Text)                                                  \
  F(Sales_pmt_tol_credit_acc, Text)                                                 \
  F(Purch_pmt_tol_debit_acc, Text)                                                  \
  F(Purch_pmt_tol_credit_acc, Text)                                                 \
  F(Sales_prepayments_account, Text)                                                \
  F(Purch_prepayments_account, Text)                                                \
  F(Description, Text)                                                              \
  F(View_all_accounts_on_lookup, Boolean)                                           \
  F(Blocked, Boolean)                                                               \
  F(Purch_fa_disc_account, Text)                                                    \
  F(Invt_accrual_acc_interim, Text)                                                 \
  F(Cogs_account_interim, Text)                                                     \
  F(Direct_cost_non_inv_app_acc, Text)                                              \
  F(Cust_sub_contract_account, Text)                                                \
  F(Cust_sub_contr_def_account, Text)                                               \
  F(Vend_sub_contract_account, Text)                                                \
  F(Vend_sub_contr_def_account, Text)                                               \
  F(Direct_cost_applied_account, Text)                                              \
  F(Overhead_applied_account, Text)                                                 \
  F(Purchase_variance_account, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_GENERAL_POSTING_SETUP)
}  // namespace bc2pg
