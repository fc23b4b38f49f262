// The analysis_view_entry table (BC table 365): its record Analysis_view_entry and its copier, staged in
// q.bc_analysis_view_entry. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for BC table 365, expanded in the written order by the caller's TABLE, F and K
// macros, all as F. The number tag covers Amount, its debit and credit split, the three Add_curr_
// amounts, the emission fields and Carbon_fee. Entry_no is the only integer and Posting_date the
// only date_only field. The dimension value codes, Account_source, Cash_flow_forecast_no and the
// Bssi_ codes are text, and every name lowercases to 30 characters or fewer.
#define BC2PG_TABLE_ANALYSIS_VIEW_ENTRY(TABLE, F, K)                          \
  TABLE(Analysis_view_entry, analysis_view_entry, 365, "analysis_view_entry") \
  F(Analysis_view_code, text)                                                 \
  F(Business_unit_code, text)                                                 \
  F(Account_no, text)                                                         \
  F(Dimension_1_value_code, text)                                             \
  F(Dimension_2_value_code, text)                                             \
  F(Dimension_3_value_code, text)                                             \
  F(Dimension_4_value_code, text)                                             \
  F(Posting_date, date_only)                                                  \
  F(Entry_no, integer)                                                        \
  F(Amount, number)                                                           \
  F(Debit_amount, number)                                                     \
  F(Credit_amount, number)                                                    \
  F(Add_curr_amount, number)                                                  \
  F(Add_curr_debit_amount, number)                                            \
  F(Add_curr_credit_amount, number)                                           \
  F(Account_source, text)                                                     \
  F(Cash_flow_forecast_no, text)                                              \
  F(Emission_co2, number)                                                     \
  F(Emission_ch4, number)                                                     \
  F(Emission_n2_o, number)                                                    \
  F(Co2e_emission, number)                                                    \
  F(Carbon_fee, number)                                                       \
  F(Bssi_memdim1_code, text)                                                  \
  F(Bssi_memdim2_code, text)                                                  \
  F(Bssi_memdim3_code, text)                                                  \
  F(Bssi_memdim4_code, text)                                                  \
  F(Bssi_global_dim_one, text)                                                \
  F(Bssi_global_dim_two, text)

namespace bc2pg {
// Expands the list as declarations inside bc2pg, and analysis_view_entry.cpp passes the same list
// to BC2PG_DEFINE_TABLE, so a field added here reaches both expansions.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_ANALYSIS_VIEW_ENTRY)
}  // namespace bc2pg
