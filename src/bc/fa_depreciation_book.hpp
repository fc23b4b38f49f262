// The fa_depreciation_book table (BC table 5612): its record Fa_depreciation_book and its copier, staged in
// q.bc_fa_depreciation_book. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for BC table 5612, expanded by BC2PG_DECLARE_TABLE below and BC2PG_DEFINE_TABLE in
// fa_depreciation_book.cpp. All entries but two are F pairs that supply no column name of their
// own. The two K entries carry a column name equal to the lowercased member cut to 30 characters.
// Depr_this_year_percent_custom_1 lowercases to the 31-character
// "depr_this_year_percent_custom_1", and its column drops the final "1" to give
// "depr_this_year_percent_custom_". Use_dbpercent_first_fiscal_year likewise loses its final "r"
// to become "use_dbpercent_first_fiscal_yea".
#define BC2PG_TABLE_FA_DEPRECIATION_BOOK(TABLE, F, K)                             \
  TABLE(Fa_depreciation_book, fa_depreciation_book, 5612, "fa_depreciation_book") \
  F(Fa_no, text)                                                                  \
  F(Depreciation_book_code, text)                                                 \
  F(Depreciation_method, text)                                                    \
  F(Depreciation_starting_date, date_only)                                        \
  F(Straight_line_percent, number)                                                \
  F(No_of_depreciation_years, number)                                             \
  F(No_of_depreciation_months, number)                                            \
  F(Fixed_depr_amount, number)                                                    \
  F(Declining_balance_percent, number)                                            \
  F(Depreciation_table_code, text)                                                \
  F(Final_rounding_amount, number)                                                \
  F(Ending_book_value, number)                                                    \
  F(Fa_posting_group, text)                                                       \
  F(Depreciation_ending_date, date_only)                                          \
  F(Acquisition_cost, number)                                                     \
  F(Depreciation, number)                                                         \
  F(Book_value, number)                                                           \
  F(Proceeds_on_disposal, number)                                                 \
  F(Gain_loss, number)                                                            \
  F(Write_down, number)                                                           \
  F(Appreciation, number)                                                         \
  F(Custom_1, number)                                                             \
  F(Custom_2, number)                                                             \
  F(Depreciable_basis, number)                                                    \
  F(Salvage_value, number)                                                        \
  F(Book_value_on_disposal, number)                                               \
  F(Maintenance, number)                                                          \
  F(Maintenance_code_filter, text)                                                \
  F(Fa_posting_date_filter, date_only)                                            \
  F(Acquisition_date, date_only)                                                  \
  F(G_l_acquisition_date, date_only)                                              \
  F(Disposal_date, date_only)                                                     \
  F(Last_acquisition_cost_date, date_only)                                        \
  F(Last_depreciation_date, date_only)                                            \
  F(Last_write_down_date, date_only)                                              \
  F(Last_appreciation_date, date_only)                                            \
  F(Last_custom_1_date, date_only)                                                \
  F(Last_custom_2_date, date_only)                                                \
  F(Last_salvage_value_date, date_only)                                           \
  F(Fa_exchange_rate, number)                                                     \
  F(Fixed_depr_amount_below_zero, number)                                         \
  F(Last_date_modified, date_only)                                                \
  F(First_user_defined_depr_date, date_only)                                      \
  F(Use_fa_ledger_check, boolean)                                                 \
  F(Last_maintenance_date, date_only)                                             \
  F(Depr_below_zero_percent, number)                                              \
  F(Projected_disposal_date, date_only)                                           \
  F(Projected_proceeds_on_disposal, number)                                       \
  F(Depr_starting_date_custom_1, date_only)                                       \
  F(Depr_ending_date_custom_1, date_only)                                         \
  F(Accum_depr_percent_custom_1, number)                                          \
  K(Depr_this_year_percent_custom_1, number, "depr_this_year_percent_custom_")    \
  F(Property_class_custom_1, text)                                                \
  F(Description, text)                                                            \
  F(Main_asset_component, text)                                                   \
  F(Component_of_main_asset, text)                                                \
  F(Fa_add_currency_factor, number)                                               \
  F(Use_half_year_convention, boolean)                                            \
  K(Use_dbpercent_first_fiscal_year, boolean, "use_dbpercent_first_fiscal_yea")   \
  F(Temp_ending_date, date_only)                                                  \
  F(Temp_fixed_depr_amount, number)                                               \
  F(Ignore_def_ending_book_value, boolean)                                        \
  F(Default_fa_depreciation_book, boolean)

namespace bc2pg {
// Declares Fa_depreciation_book and its copier inside bc2pg. The same list feeds the definition,
// so retyping an entry (for example between number and date_only) or changing a K column name
// alters the declaration and the definition together. The type tags used in this table are text,
// number, date_only and boolean; there is no integer or date_time member here.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_FA_DEPRECIATION_BOOK)
}  // namespace bc2pg
