// The analysis_view_entry table (BC table 365): its record Analysis_view_entry and its copier, staged in
// q.bc_analysis_view_entry. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_ANALYSIS_VIEW_ENTRY(TABLE, F, K)                          \
  TABLE(Analysis_view_entry, analysis_view_entry, 365, "analysis_view_entry") \
  F(Analysis_view_code, Text)                                                 \
  F(Business_unit_code, Text)                                                 \
  F(Account_no, Text)                                                         \
  F(Dimension_1_value_code, Text)                                             \
  F(Dimension_2_value_code, Text)                                             \
  F(Dimension_3_value_code, Text)                                             \
  F(Dimension_4_value_code, Text)                                             \
  F(Posting_date, Date_only)                                                  \
  F(Entry_no, Integer)                                                        \
  F(Amount, Number)                                                           \
  F(Debit_amount, Number)                                                     \
  F(Credit_amount, Number)                                                    \
  F(Add_curr_amount, Number)                                                  \
  F(Add_curr_debit_amount, Number)                                            \
  F(Add_curr_credit_amount, Number)                                           \
  F(Account_source, Text)                                                     \
  F(Cash_flow_forecast_no, Text)                                              \
  F(Emission_co2, Number)                                                     \
  F(Emission_ch4, Number)                                                     \
  F(Emission_n2_o, Number)                                                    \
  F(Co2e_emission, Number)                                                    \
  F(Carbon_fee, Number)                                                       \
  F(Bssi_memdim1_code, Text)                                                  \
  F(Bssi_memdim2_code, Text)                                                  \
  F(Bssi_memdim3_code, Text)                                                  \
  F(Bssi_memdim4_code, Text)                                                  \
  F(Bssi_global_dim_one, Text)                                                \
  F(Bssi_global_dim_two, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_ANALYSIS_VIEW_ENTRY)
}  // namespace bc2pg
