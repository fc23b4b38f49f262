// The fa_ledger_entry table (BC table 5601): its record Fa_ledger_entry and its copier, staged in
// q.bc_fa_ledger_entry. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for BC table 5601. TABLE gives the record name Fa_ledger_entry, its identifier, the
// table number and the quoted name. Each F gives a field and its type tag: text, integer, number,
// boolean or date_only. K adds an explicit column string. In this list K is used only for
// Depr_percent_this_year_custom_1, which has 31 characters when lowercased. Its string
// "depr_percent_this_year_custom_" keeps the first 30 and drops the trailing 1. Every F name here
// lowercases to 30 characters or fewer. A new field with a longer name should follow the K form.
// Each line except the last needs a trailing backslash.
#define BC2PG_TABLE_FA_LEDGER_ENTRY(TABLE, F, K)                               \
  TABLE(Fa_ledger_entry, fa_ledger_entry, 5601, "fa_ledger_entry")             \
  F(Entry_no, integer)                                                         \
  F(G_l_entry_no, integer)                                                     \
  F(Fa_no, text)                                                               \
  F(Fa_posting_date, date_only)                                                \
  F(Posting_date, date_only)                                                   \
  F(Document_type, text)                                                       \
  F(Document_date, date_only)                                                  \
  F(Document_no, text)                                                         \
  F(External_document_no, text)                                                \
  F(Description, text)                                                         \
  F(Depreciation_book_code, text)                                              \
  F(Fa_posting_category, text)                                                 \
  F(Fa_posting_type, text)                                                     \
  F(Amount, number)                                                            \
  F(Debit_amount, number)                                                      \
  F(Credit_amount, number)                                                     \
  F(Reclassification_entry, boolean)                                           \
  F(Part_of_book_value, boolean)                                               \
  F(Part_of_depreciable_basis, boolean)                                        \
  F(Disposal_calculation_method, text)                                         \
  F(Disposal_entry_no, integer)                                                \
  F(No_of_depreciation_days, integer)                                          \
  F(Quantity, number)                                                          \
  F(Fa_no_budgeted_fa_no, text)                                                \
  F(Fa_subclass_code, text)                                                    \
  F(Fa_location_code, text)                                                    \
  F(Fa_posting_group, text)                                                    \
  F(Global_dimension_1_code, text)                                             \
  F(Global_dimension_2_code, text)                                             \
  F(Location_code, text)                                                       \
  F(User_id, text)                                                             \
  F(Depreciation_method, text)                                                 \
  F(Depreciation_starting_date, date_only)                                     \
  F(Straight_line_percent, number)                                             \
  F(No_of_depreciation_years, number)                                          \
  F(Fixed_depr_amount, number)                                                 \
  F(Declining_balance_percent, number)                                         \
  F(Depreciation_table_code, text)                                             \
  F(Journal_batch_name, text)                                                  \
  F(Source_code, text)                                                         \
  F(Reason_code, text)                                                         \
  F(Transaction_no, integer)                                                   \
  F(Bal_account_type, text)                                                    \
  F(Bal_account_no, text)                                                      \
  F(Vat_amount, number)                                                        \
  F(Gen_posting_type, text)                                                    \
  F(Gen_bus_posting_group, text)                                               \
  F(Gen_prod_posting_group, text)                                              \
  F(Fa_class_code, text)                                                       \
  F(Fa_exchange_rate, number)                                                  \
  F(Amount_lcy, number)                                                        \
  F(Result_on_disposal, text)                                                  \
  F(Correction, boolean)                                                       \
  F(Index_entry, boolean)                                                      \
  F(Canceled_from_fa_no, text)                                                 \
  F(Depreciation_ending_date, date_only)                                       \
  F(Use_fa_ledger_check, boolean)                                              \
  F(Automatic_entry, boolean)                                                  \
  F(Depr_starting_date_custom_1, date_only)                                    \
  F(Depr_ending_date_custom_1, date_only)                                      \
  F(Accum_depr_percent_custom_1, number)                                       \
  K(Depr_percent_this_year_custom_1, number, "depr_percent_this_year_custom_") \
  F(Property_class_custom_1, text)                                             \
  F(No_series, text)                                                           \
  F(Tax_area_code, text)                                                       \
  F(Tax_liable, boolean)                                                       \
  F(Tax_group_code, text)                                                      \
  F(Use_tax, boolean)                                                          \
  F(Vat_bus_posting_group, text)                                               \
  F(Vat_prod_posting_group, text)                                              \
  F(Reversed, boolean)                                                         \
  F(Reversed_by_entry_no, integer)                                             \
  F(Reversed_entry_no, integer)                                                \
  F(Dimension_set_id, integer)                                                 \
  F(Shortcut_dimension_3_code, text)                                           \
  F(Shortcut_dimension_4_code, text)                                           \
  F(Shortcut_dimension_5_code, text)                                           \
  F(Shortcut_dimension_6_code, text)                                           \
  F(Shortcut_dimension_7_code, text)                                           \
  F(Shortcut_dimension_8_code, text)                                           \
  F(Non_ded_vat_fa_cost, boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_FA_LEDGER_ENTRY)
}  // namespace bc2pg
