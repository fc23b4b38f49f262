// The fa_posting_group table (BC table 5606): its record Fa_posting_group and its copier, staged in
// q.bc_fa_posting_group. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_FA_POSTING_GROUP(TABLE, F, K)                                 \
  TABLE(Fa_posting_group, fa_posting_group, 5606, "fa_posting_group")             \
  F(Code, Text)                                                                   \
  F(Acquisition_cost_account, Text)                                               \
  F(Accum_depreciation_account, Text)                                             \
  F(Write_down_account, Text)                                                     \
  F(Appreciation_account, Text)                                                   \
  F(Custom_1_account, Text)                                                       \
  F(Custom_2_account, Text)                                                       \
  F(Acq_cost_acc_on_disposal, Text)                                               \
  F(Accum_depr_acc_on_disposal, Text)                                             \
  F(Write_down_acc_on_disposal, Text)                                             \
  F(Appreciation_acc_on_disposal, Text)                                           \
  F(Custom_1_account_on_disposal, Text)                                           \
  F(Custom_2_account_on_disposal, Text)                                           \
  F(Gains_acc_on_disposal, Text)                                                  \
  F(Losses_acc_on_disposal, Text)                                                 \
  F(Book_val_acc_on_disp_gain, Text)                                              \
  F(Sales_acc_on_disp_gain, Text)                                                 \
  F(Write_down_bal_acc_on_disp, Text)                                             \
  F(Apprec_bal_acc_on_disp, Text)                                                 \
  F(Custom_1_bal_acc_on_disposal, Text)                                           \
  F(Custom_2_bal_acc_on_disposal, Text)                                           \
  F(Maintenance_expense_account, Text)                                            \
  F(Maintenance_bal_acc, Text)                                                    \
  F(Acquisition_cost_bal_acc, Text)                                               \
  F(Depreciation_expense_acc, Text)                                               \
  F(Write_down_expense_acc, Text)                                                 \
  F(Appreciation_bal_account, Text)                                               \
  F(Custom_1_expense_acc, Text)                                                   \
  F(Custom_2_expense_acc, Text)                                                   \
  F(Sales_bal_acc, Text)                                                          \
  K(Allocated_acquisition_cost_percent, Number, "allocated_acquisition_cost_per") \
  F(Allocated_depreciation_percent, Number)                                       \
  F(Allocated_write_down_percent, Number)                                         \
  F(Allocated_appreciation_percent, Number)                                       \
  F(Allocated_custom_1_percent, Number)                                           \
  F(Allocated_custom_2_percent, Number)                                           \
  F(Allocated_sales_price_percent, Number)                                        \
  F(Allocated_maintenance_percent, Number)                                        \
  F(Allocated_gain_percent, Number)                                               \
  F(Allocated_loss_percent, Number)                                               \
  K(Allocated_book_value_percent_gain, Number, "allocated_book_value_percent_g")  \
  K(Allocated_book_value_percent_loss, Number, "allocated_book_value_percent_l")  \
  F(Sales_acc_on_disp_loss, Text)                                                 \
  F(Book_val_acc_on_disp_loss, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_FA_POSTING_GROUP)
}  // namespace bc2pg
