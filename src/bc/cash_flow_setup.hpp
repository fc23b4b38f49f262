// The cash_flow_setup table (BC table 843): its record Cash_flow_setup and its copier, staged in
// q.bc_cash_flow_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_CASH_FLOW_SETUP(TABLE, F, K)                  \
  TABLE(Cash_flow_setup, cash_flow_setup, 843, "cash_flow_setup") \
  F(Primary_key, text)                                            \
  F(Cash_flow_forecast_no_series, text)                           \
  F(Receivables_cf_account_no, text)                              \
  F(Payables_cf_account_no, text)                                 \
  F(Sales_order_cf_account_no, text)                              \
  F(Purch_order_cf_account_no, text)                              \
  F(Fa_budget_cf_account_no, text)                                \
  F(Fa_disposal_cf_account_no, text)                              \
  F(Service_cf_account_no, text)                                  \
  F(Cf_no_on_chart_in_role_center, text)                          \
  F(Job_cf_account_no, text)                                      \
  F(Automatic_update_frequency, text)                             \
  F(Tax_cf_account_no, text)                                      \
  F(Taxable_period, text)                                         \
  F(Tax_payment_window, text)                                     \
  F(Tax_bal_account_type, text)                                   \
  F(Tax_bal_account_no, text)                                     \
  F(Api_key, text)                                                \
  F(Api_url, text)                                                \
  F(Variance_percent, integer)                                    \
  F(Historical_periods, integer)                                  \
  F(Horizon, integer)                                             \
  F(Period_type, text)                                            \
  F(Time_out, integer)                                            \
  F(Service_pass_api_key_id, text)                                \
  F(Time_series_model, text)                                      \
  F(Azure_ai_enabled, boolean)                                    \
  F(Show_azure_ai_notification, boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CASH_FLOW_SETUP)
}  // namespace bc2pg
