// The depreciation_book table (BC table 5611): its record Depreciation_book and its copier, staged in
// q.bc_depreciation_book. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Every line of the listing except the last ends in a backslash, so adding a field after
// Use_accounting_period means putting a backslash on that line first. The 46 F entries reach each
// expansion in the order listed. There is no K entry, so no name string is given apart from the
// field names. The two dates are date_only. Default_exchange_rate, Default_final_rounding_amount
// and Default_ending_book_value are number. No_of_days_in_fiscal_year is the only integer. Code,
// Description, Disposal_calculation_method and Periodic_depr_date_calc are text, and the rest are
// boolean flags.
#define BC2PG_TABLE_DEPRECIATION_BOOK(TABLE, F, K)                       \
  TABLE(Depreciation_book, depreciation_book, 5611, "depreciation_book") \
  F(Code, text)                                                          \
  F(Description, text)                                                   \
  F(G_l_integration_acq_cost, boolean)                                   \
  F(G_l_integration_depreciation, boolean)                               \
  F(G_l_integration_write_down, boolean)                                 \
  F(G_l_integration_appreciation, boolean)                               \
  F(G_l_integration_custom_1, boolean)                                   \
  F(G_l_integration_custom_2, boolean)                                   \
  F(G_l_integration_disposal, boolean)                                   \
  F(G_l_integration_maintenance, boolean)                                \
  F(Disposal_calculation_method, text)                                   \
  F(Use_custom_1_depreciation, boolean)                                  \
  F(Allow_depr_below_zero, boolean)                                      \
  F(Use_fa_exch_rate_in_duplic, boolean)                                 \
  F(Part_of_duplication_list, boolean)                                   \
  F(Last_date_modified, date_only)                                       \
  F(Allow_indexation, boolean)                                           \
  F(Use_same_fa_g_l_posting_dates, boolean)                              \
  F(Default_exchange_rate, number)                                       \
  F(Use_fa_ledger_check, boolean)                                        \
  F(Use_rounding_in_periodic_depr, boolean)                              \
  F(New_fiscal_year_starting_date, date_only)                            \
  F(No_of_days_in_fiscal_year, integer)                                  \
  F(Allow_changes_in_depr_fields, boolean)                               \
  F(Default_final_rounding_amount, number)                               \
  F(Default_ending_book_value, number)                                   \
  F(Periodic_depr_date_calc, text)                                       \
  F(Mark_errors_as_corrections, boolean)                                 \
  F(Add_curr_exch_rate_acq_cost, boolean)                                \
  F(Add_curr_exch_rate_depr, boolean)                                    \
  F(Add_curr_exch_rate_write_down, boolean)                              \
  F(Add_curr_exch_rate_apprec, boolean)                                  \
  F(Add_curr_exch_rate_custom_1, boolean)                                \
  F(Add_curr_exch_rate_custom_2, boolean)                                \
  F(Add_curr_exch_rate_disp, boolean)                                    \
  F(Add_curr_exch_rate_maint, boolean)                                   \
  F(Use_default_dimension, boolean)                                      \
  F(Subtract_disc_in_purch_inv, boolean)                                 \
  F(Allow_correction_of_disposal, boolean)                               \
  F(Allow_more_than_360_365_days, boolean)                               \
  F(Vat_on_net_disposal_entries, boolean)                                \
  F(Allow_acq_cost_below_zero, boolean)                                  \
  F(Allow_identical_document_no, boolean)                                \
  F(Fiscal_year_365_days, boolean)                                       \
  F(Use_accounting_period, boolean)

namespace bc2pg {
// This invocation sits inside namespace bc2pg, so whatever the declaring macro produces for
// Depreciation_book is named within it. The listing is handed over unexpanded, which lets one list
// feed every macro that takes it.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_DEPRECIATION_BOOK)
}  // namespace bc2pg
