// The general_posting_setup table (BC table 252): its record General_posting_setup and its copier, staged in
// q.bc_general_posting_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for General_posting_setup, applied in written order through the caller's TABLE, F and
// K. Every entry is text except View_all_accounts_on_lookup and Blocked, which are boolean, so
// each account field is carried as text. It opens with Gen_bus_posting_group and
// Gen_prod_posting_group, the same names and kind that gen_jnl_allocation lists. Debit and credit
// variants are separate entries and are not always adjacent; Sales_pmt_disc_debit_acc and
// Sales_pmt_disc_credit_acc, for example, sit apart, and expansion keeps that written order. No
// entry uses K, but the parameter stays, so callers must still pass three arguments.
// Purchase_variance_account ends the list without a backslash, so add one there before appending.
#define BC2PG_TABLE_GENERAL_POSTING_SETUP(TABLE, F, K)                              \
  TABLE(General_posting_setup, general_posting_setup, 252, "general_posting_setup") \
  F(Gen_bus_posting_group, text)                                                    \
  F(Gen_prod_posting_group, text)                                                   \
  F(Sales_account, text)                                                            \
  F(Sales_line_disc_account, text)                                                  \
  F(Sales_inv_disc_account, text)                                                   \
  F(Sales_pmt_disc_debit_acc, text)                                                 \
  F(Purch_account, text)                                                            \
  F(Purch_line_disc_account, text)                                                  \
  F(Purch_inv_disc_account, text)                                                   \
  F(Purch_pmt_disc_credit_acc, text)                                                \
  F(Cogs_account, text)                                                             \
  F(Inventory_adjmt_account, text)                                                  \
  F(Sales_credit_memo_account, text)                                                \
  F(Purch_credit_memo_account, text)                                                \
  F(Sales_pmt_disc_credit_acc, text)                                                \
  F(Purch_pmt_disc_debit_acc, text)                                                 \
  F(Sales_pmt_tol_debit_acc, text)                                                  \
  F(Sales_pmt_tol_credit_acc, text)                                                 \
  F(Purch_pmt_tol_debit_acc, text)                                                  \
  F(Purch_pmt_tol_credit_acc, text)                                                 \
  F(Sales_prepayments_account, text)                                                \
  F(Purch_prepayments_account, text)                                                \
  F(Description, text)                                                              \
  F(View_all_accounts_on_lookup, boolean)                                           \
  F(Blocked, boolean)                                                               \
  F(Purch_fa_disc_account, text)                                                    \
  F(Invt_accrual_acc_interim, text)                                                 \
  F(Cogs_account_interim, text)                                                     \
  F(Direct_cost_non_inv_app_acc, text)                                              \
  F(Cust_sub_contract_account, text)                                                \
  F(Cust_sub_contr_def_account, text)                                               \
  F(Vend_sub_contract_account, text)                                                \
  F(Vend_sub_contr_def_account, text)                                               \
  F(Direct_cost_applied_account, text)                                              \
  F(Overhead_applied_account, text)                                                 \
  F(Purchase_variance_account, text)

namespace bc2pg {
// Passes the list by name to BC2PG_DECLARE_TABLE in bc2pg. Because nothing here calls K, every
// field reaches the caller's F.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_GENERAL_POSTING_SETUP)
}  // namespace bc2pg
