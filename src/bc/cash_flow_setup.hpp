// The cash_flow_setup table (BC table 843): its record Cash_flow_setup and its copier, staged in
// q.bc_cash_flow_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_CASH_FLOW_SETUP(TABLE, F, K)                  \
  TABLE(Cash_flow_setup, cash_flow_setup, 843, "cash_flow_setup") \
  F(Primary_key, Text)                                            \
  F(Cash_flow_forecast_no_series, Text)                           \
  F(Receivables_cf_account_no, Text)                              \
  F(Payables_cf_account_no, Text)                                 \
  F(Sales_order_cf_account_no, Text)                              \
  F(Purch_order_cf_account_no, Text)                              \
  F(Fa_budget_cf_account_no, Text)                                \
  F(Fa_disposal_cf_account_no, Text)                              \
  F(Service_cf_account_no, Text)                                  \
  F(Cf_no_on_chart_in_role_center, Text)                          \
  F(Job_cf_account_no, Text)                                      \
  F(Automatic_update_frequency, Text)                             \
  F(Tax_cf_account_no, Text)                                      \
  F(Taxable_period, Text)                                         \
  F(Tax_payment_window, Text)                                     \
  F(Tax_bal_account_type, Text)                                   \
  F(Tax_bal_account_no, Text)                                     \
  F(Api_key, Text)                                                \
  F(Api_url, Text)                                                \
  F(Variance_percent, Integer)                                    \
  F(Historical_periods, Integer)                                  \
  F(Horizon, Integer)                                             \
  F(Period_type, Text)                                            \
  F(Time_out, Integer)                                            \
  F(Service_pass_api_key_id, Text)                                \
  F(Time_series_model, Text)                                      \
  F(Azure_ai_enabled, Boolean)                                    \
  F(Show_azure_ai_notification, Boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CASH_FLOW_SETUP)
}  // namespace bc2pg
