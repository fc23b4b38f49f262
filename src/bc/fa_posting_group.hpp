// The fa_posting_group table (BC table 5606): its record Fa_posting_group and its copier, staged in
// q.bc_fa_posting_group. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for BC table 5606. It holds text account codes followed by number percentages. K
// appears only where the lowercased name exceeds 30 characters; its string is the first 30
// characters. For example, Allocated_acquisition_cost_percent has 34 characters and becomes
// "allocated_acquisition_cost_per". Allocated_book_value_percent_gain and
// Allocated_book_value_percent_loss share their first 29 characters, so their strings differ only
// in the final g and l. Any new long name must still be unique after that cut.
// Allocated_appreciation_percent is exactly 30 characters, so it stays an F.
#define BC2PG_TABLE_FA_POSTING_GROUP(TABLE, F, K)                                 \
  TABLE(Fa_posting_group, fa_posting_group, 5606, "fa_posting_group")             \
  F(Code, text)                                                                   \
  F(Acquisition_cost_account, text)                                               \
  F(Accum_depreciation_account, text)                                             \
  F(Write_down_account, text)                                                     \
  F(Appreciation_account, text)                                                   \
  F(Custom_1_account, text)                                                       \
  F(Custom_2_account, text)                                                       \
  F(Acq_cost_acc_on_disposal, text)                                               \
  F(Accum_depr_acc_on_disposal, text)                                             \
  F(Write_down_acc_on_disposal, text)                                             \
  F(Appreciation_acc_on_disposal, text)                                           \
  F(Custom_1_account_on_disposal, text)                                           \
  F(Custom_2_account_on_disposal, text)                                           \
  F(Gains_acc_on_disposal, text)                                                  \
  F(Losses_acc_on_disposal, text)                                                 \
  F(Book_val_acc_on_disp_gain, text)                                              \
  F(Sales_acc_on_disp_gain, text)                                                 \
  F(Write_down_bal_acc_on_disp, text)                                             \
  F(Apprec_bal_acc_on_disp, text)                                                 \
  F(Custom_1_bal_acc_on_disposal, text)                                           \
  F(Custom_2_bal_acc_on_disposal, text)                                           \
  F(Maintenance_expense_account, text)                                            \
  F(Maintenance_bal_acc, text)                                                    \
  F(Acquisition_cost_bal_acc, text)                                               \
  F(Depreciation_expense_acc, text)                                               \
  F(Write_down_expense_acc, text)                                                 \
  F(Appreciation_bal_account, text)                                               \
  F(Custom_1_expense_acc, text)                                                   \
  F(Custom_2_expense_acc, text)                                                   \
  F(Sales_bal_acc, text)                                                          \
  K(Allocated_acquisition_cost_percent, number, "allocated_acquisition_cost_per") \
  F(Allocated_depreciation_percent, number)                                       \
  F(Allocated_write_down_percent, number)                                         \
  F(Allocated_appreciation_percent, number)                                       \
  F(Allocated_custom_1_percent, number)                                           \
  F(Allocated_custom_2_percent, number)                                           \
  F(Allocated_sales_price_percent, number)                                        \
  F(Allocated_maintenance_percent, number)                                        \
  F(Allocated_gain_percent, number)                                               \
  F(Allocated_loss_percent, number)                                               \
  K(Allocated_book_value_percent_gain, number, "allocated_book_value_percent_g")  \
  K(Allocated_book_value_percent_loss, number, "allocated_book_value_percent_l")  \
  F(Sales_acc_on_disp_loss, text)                                                 \
  F(Book_val_acc_on_disp_loss, text)

namespace bc2pg {
// Passes the list macro by name so the declaring macro expands it with its own TABLE, F and K
// inside namespace bc2pg. The source file expands the same list for the definition, so a change to
// any entry above, including a K string, reaches both sides at once. That holds only if the change
// is made to this list and not by hand in one expansion. Each line of the list except the last
// needs a trailing backslash.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_FA_POSTING_GROUP)
}  // namespace bc2pg
