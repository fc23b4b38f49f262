// The fa_depreciation_book table (BC table 5612): its record Fa_depreciation_book and its copier, staged in
// q.bc_fa_depreciation_book. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_FA_DEPRECIATION_BOOK(TABLE, F, K)                             \
  TABLE(Fa_depreciation_book, fa_depreciation_book, 5612, "fa_depreciation_book") \
  F(Fa_no, Text)                                                                  \
  F(Depreciation_book_code, Text)                                                 \
  F(Depreciation_method, Text)                                                    \
  F(Depreciation_starting_date, Date_only)                                        \
  F(Straight_line_percent, Number)                                                \
  F(No_of_depreciation_years, Number)                                             \
  F(No_of_depreciation_months, Number)                                            \
  F(Fixed_depr_amount, Number)                                                    \
  F(Declining_balance_percent, Number)                                            \
  F(Depreciation_table_code, Text)                                                \
  F(Final_rounding_amount, Number)                                                \
  F(Ending_book_value, Number)                                                    \
  F(Fa_posting_group, Text)                                                       \
  F(Depreciation_ending_date, Date_only)                                          \
  F(Acquisition_cost, Number)                                                     \
  F(Depreciation, Number)                                                         \
  F(Book_value, Number)                                                           \
  F(Proceeds_on_disposal, Number)                                                 \
  F(Gain_loss, Number)                                                            \
  F(Write_down, Number)                                                           \
  F(Appreciation, Number)                                                         \
  F(Custom_1, Number)                                                             \
  F(Custom_2, Number)                                                             \
  F(Depreciable_basis, Number)                                                    \
  F(Salvage_value, Number)                                                        \
  F(Book_value_on_disposal, Number)                                               \
  F(Maintenance, Number)                                                          \
  F(Maintenance_code_filter, Text)                                                \
  F(Fa_posting_date_filter, Date_only)                                            \
  F(Acquisition_date, Date_only)                                                  \
  F(G_l_acquisition_date, Date_only)                                              \
  F(Disposal_date, Date_only)                                                     \
  F(Last_acquisition_cost_date, Date_only)                                        \
  F(Last_depreciation_date, Date_only)                                            \
  F(Last_write_down_date, Date_only)                                              \
  F(Last_appreciation_date, Date_only)                                            \
  F(Last_custom_1_date, Date_only)                                                \
  F(Last_custom_2_date, Date_only)                                                \
  F(Last_salvage_value_date, Date_only)                                           \
  F(Fa_exchange_rate, Number)                                                     \
  F(Fixed_depr_amount_below_zero, Number)                                         \
  F(Last_date_modified, Date_only)                                                \
  F(First_user_defined_depr_date, Date_only)                                      \
  F(Use_fa_ledger_check, Boolean)                                                 \
  F(Last_maintenance_date, Date_only)                                             \
  F(Depr_below_zero_percent, Number)                                              \
  F(Projected_disposal_date, Date_only)                                           \
  F(Projected_proceeds_on_disposal, Number)                                       \
  F(Depr_starting_date_custom_1, Date_only)                                       \
  F(Depr_ending_date_custom_1, Date_only)                                         \
  F(Accum_depr_percent_custom_1, Number)                                          \
  K(Depr_this_year_percent_custom_1, Number, "depr_this_year_percent_custom_")    \
  F(Property_class_custom_1, Text)                                                \
  F(Description, Text)                                                            \
  F(Main_asset_component, Text)                                                   \
  F(Component_of_main_asset, Text)                                                \
  F(Fa_add_currency_factor, Number)                                               \
  F(Use_half_year_convention, Boolean)                                            \
  K(Use_dbpercent_first_fiscal_year, Boolean, "use_dbpercent_first_fiscal_yea")   \
  F(Temp_ending_date, Date_only)                                                  \
  F(Temp_fixed_depr_amount, Number)                                               \
  F(Ignore_def_ending_book_value, Boolean)                                        \
  F(Default_fa_depreciation_book, Boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_FA_DEPRECIATION_BOOK)
}  // namespace bc2pg
