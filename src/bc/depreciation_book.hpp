// The depreciation_book table (BC table 5611): its record Depreciation_book and its copier, staged in
// q.bc_depreciation_book. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_DEPRECIATION_BOOK(TABLE, F, K)                       \
  TABLE(Depreciation_book, depreciation_book, 5611, "depreciation_book") \
  F(Code, Text)                                                          \
  F(Description, Text)                                                   \
  F(G_l_integration_acq_cost, Boolean)                                   \
  F(G_l_integration_depreciation, Boolean)                               \
  F(G_l_integration_write_down, Boolean)                                 \
  F(G_l_integration_appreciation, Boolean)                               \
  F(G_l_integration_custom_1, Boolean)                                   \
  F(G_l_integration_custom_2, Boolean)                                   \
  F(G_l_integration_disposal, Boolean)                                   \
  F(G_l_integration_maintenance, Boolean)                                \
  F(Disposal_calculation_method, Text)                                   \
  F(Use_custom_1_depreciation, Boolean)                                  \
  F(Allow_depr_below_zero, Boolean)                                      \
  F(Use_fa_exch_rate_in_duplic, Boolean)                                 \
  F(Part_of_duplication_list, Boolean)                                   \
  F(Last_date_modified, Date_only)                                       \
  F(Allow_indexation, Boolean)                                           \
  F(Use_same_fa_g_l_posting_dates, Boolean)                              \
  F(Default_exchange_rate, Number)                                       \
  F(Use_fa_ledger_check, Boolean)                                        \
  F(Use_rounding_in_periodic_depr, Boolean)                              \
  F(New_fiscal_year_starting_date, Date_only)                            \
  F(No_of_days_in_fiscal_year, Integer)                                  \
  F(Allow_changes_in_depr_fields, Boolean)                               \
  F(Default_final_rounding_amount, Number)                               \
  F(Default_ending_book_value, Number)                                   \
  F(Periodic_depr_date_calc, Text)                                       \
  F(Mark_errors_as_corrections, Boolean)                                 \
  F(Add_curr_exch_rate_acq_cost, Boolean)                                \
  F(Add_curr_exch_rate_depr, Boolean)                                    \
  F(Add_curr_exch_rate_write_down, Boolean)                              \
  F(Add_curr_exch_rate_apprec, Boolean)                                  \
  F(Add_curr_exch_rate_custom_1, Boolean)                                \
  F(Add_curr_exch_rate_custom_2, Boolean)                                \
  F(Add_curr_exch_rate_disp, Boolean)                                    \
  F(Add_curr_exch_rate_maint, Boolean)                                   \
  F(Use_default_dimension, Boolean)                                      \
  F(Subtract_disc_in_purch_inv, Boolean)                                 \
  F(Allow_correction_of_disposal, Boolean)                               \
  F(Allow_more_than_360_365_days, Boolean)                               \
  F(Vat_on_net_disposal_entries, Boolean)                                \
  F(Allow_acq_cost_below_zero, Boolean)                                  \
  F(Allow_identical_document_no, Boolean)                                \
  F(Fiscal_year_365_days, Boolean)                                       \
  F(Use_accounting_period, Boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_DEPRECIATION_BOOK)
}  // namespace bc2pg
