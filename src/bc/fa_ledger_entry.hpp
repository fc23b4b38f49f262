// The fa_ledger_entry table (BC table 5601): its record Fa_ledger_entry and its copier, staged in
// q.bc_fa_ledger_entry. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_FA_LEDGER_ENTRY(TABLE, F, K)                               \
  TABLE(Fa_ledger_entry, fa_ledger_entry, 5601, "fa_ledger_entry")             \
  F(Entry_no, Integer)                                                         \
  F(G_l_entry_no, Integer)                                                     \
  F(Fa_no, Text)                                                               \
  F(Fa_posting_date, Date_only)                                                \
  F(Posting_date, Date_only)                                                   \
  F(Document_type, Text)                                                       \
  F(Document_date, Date_only)                                                  \
  F(Document_no, Text)                                                         \
  F(External_document_no, Text)                                                \
  F(Description, Text)                                                         \
  F(Depreciation_book_code, Text)                                              \
  F(Fa_posting_category, Text)                                                 \
  F(Fa_posting_type, Text)                                                     \
  F(Amount, Number)                                                            \
  F(Debit_amount, Number)                                                      \
  F(Credit_amount, Number)                                                     \
  F(Reclassification_entry, Boolean)                                           \
  F(Part_of_book_value, Boolean)                                               \
  F(Part_of_depreciable_basis, Boolean)                                        \
  F(Disposal_calculation_method, Text)                                         \
  F(Disposal_entry_no, Integer)                                                \
  F(No_of_depreciation_days, Integer)                                          \
  F(Quantity, Number)                                                          \
  F(Fa_no_budgeted_fa_no, Text)                                                \
  F(Fa_subclass_code, Text)                                                    \
  F(Fa_location_code, Text)                                                    \
  F(Fa_posting_group, Text)                                                    \
  F(Global_dimension_1_code, Text)                                             \
  F(Global_dimension_2_code, Text)                                             \
  F(Location_code, Text)                                                       \
  F(User_id, Text)                                                             \
  F(Depreciation_method, Text)                                                 \
  F(Depreciation_starting_date, Date_only)                                     \
  F(Straight_line_percent, Number)                                             \
  F(No_of_depreciation_years, Number)                                          \
  F(Fixed_depr_amount, Number)                                                 \
  F(Declining_balance_percent, Number)                                         \
  F(Depreciation_table_code, Text)                                             \
  F(Journal_batch_name, Text)                                                  \
  F(Source_code, Text)                                                         \
  F(Reason_code, Text)                                                         \
  F(Transaction_no, Integer)                                                   \
  F(Bal_account_type, Text)                                                    \
  F(Bal_account_no, Text)                                                      \
  F(Vat_amount, Number)                                                        \
  F(Gen_posting_type, Text)                                                    \
  F(Gen_bus_posting_group, Text)                                               \
  F(Gen_prod_posting_group, Text)                                              \
  F(Fa_class_code, Text)                                                       \
  F(Fa_exchange_rate, Number)                                                  \
  F(Amount_lcy, Number)                                                        \
  F(Result_on_disposal, Text)                                                  \
  F(Correction, Boolean)                                                       \
  F(Index_entry, Boolean)                                                      \
  F(Canceled_from_fa_no, Text)                                                 \
  F(Depreciation_ending_date, Date_only)                                       \
  F(Use_fa_ledger_check, Boolean)                                              \
  F(Automatic_entry, Boolean)                                                  \
  F(Depr_starting_date_custom_1, Date_only)                                    \
  F(Depr_ending_date_custom_1, Date_only)                                      \
  F(Accum_depr_percent_custom_1, Number)                                       \
  K(Depr_percent_this_year_custom_1, Number, "depr_percent_this_year_custom_") \
  F(Property_class_custom_1, Text)                                             \
  F(No_series, Text)                                                           \
  F(Tax_area_code, Text)                                                       \
  F(Tax_liable, Boolean)                                                       \
  F(Tax_group_code, Text)                                                      \
  F(Use_tax, Boolean)                                                          \
  F(Vat_bus_posting_group, Text)                                               \
  F(Vat_prod_posting_group, Text)                                              \
  F(Reversed, Boolean)                                                         \
  F(Reversed_by_entry_no, Integer)                                             \
  F(Reversed_entry_no, Integer)                                                \
  F(Dimension_set_id, Integer)                                                 \
  F(Shortcut_dimension_3_code, Text)                                           \
  F(Shortcut_dimension_4_code, Text)                                           \
  F(Shortcut_dimension_5_code, Text)                                           \
  F(Shortcut_dimension_6_code, Text)                                           \
  F(Shortcut_dimension_7_code, Text)                                           \
  F(Shortcut_dimension_8_code, Text)                                           \
  F(Non_ded_vat_fa_cost, Boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_FA_LEDGER_ENTRY)
}  // namespace bc2pg
