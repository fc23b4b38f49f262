// The currency table (BC table 4): its record Currency and its copier, staged in
// q.bc_currency. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_CURRENCY(TABLE, F, K)   \
  TABLE(Currency, currency, 4, "currency")  \
  F(Code, Text)                             \
  F(Last_date_modified, Date_only)          \
  F(Last_date_adjusted, Date_only)          \
  F(Iso_code, Text)                         \
  F(Iso_numeric_code, Text)                 \
  F(Unrealized_gains_acc, Text)             \
  F(Realized_gains_acc, Text)               \
  F(Unrealized_losses_acc, Text)            \
  F(Realized_losses_acc, Text)              \
  F(Invoice_rounding_precision, Number)     \
  F(Invoice_rounding_type, Text)            \
  F(Amount_rounding_precision, Number)      \
  F(Unit_amount_rounding_precision, Number) \
  F(Description, Text)                      \
  F(Amount_decimal_places, Text)            \
  F(Unit_amount_decimal_places, Text)       \
  F(Customer_filter, Text)                  \
  F(Vendor_filter, Text)                    \
  F(Global_dimension_1_filter, Text)        \
  F(Global_dimension_2_filter, Text)        \
  F(Date_filter, Date_only)                 \
  F(Cust_ledg_entries_in_filter, Boolean)   \
  F(Customer_balance, Number)               \
  F(Customer_outstanding_orders, Number)    \
  F(Customer_shipped_not_invoiced, Number)  \
  F(Customer_balance_due, Number)           \
  F(Vendor_ledg_entries_in_filter, Boolean) \
  F(Vendor_balance, Number)                 \
  F(Vendor_outstanding_orders, Number)      \
  F(Vendor_amt_rcd_not_invoiced, Number)    \
  F(Vendor_balance_due, Number)             \
  F(Customer_balance_lcy, Number)           \
  F(Vendor_balance_lcy, Number)             \
  F(Realized_g_l_gains_account, Text)       \
  F(Realized_g_l_losses_account, Text)      \
  F(Appln_rounding_precision, Number)       \
  F(Emu_currency, Boolean)                  \
  F(Currency_factor, Number)                \
  F(Residual_gains_account, Text)           \
  F(Residual_losses_account, Text)          \
  F(Conv_lcy_rndg_debit_acc, Text)          \
  F(Conv_lcy_rndg_credit_acc, Text)         \
  F(Max_vat_difference_allowed, Number)     \
  F(Vat_rounding_type, Text)                \
  F(Payment_tolerance_percent, Number)      \
  F(Max_payment_tolerance_amount, Number)   \
  F(Symbol, Text)                           \
  F(Last_modified_date_time, Date_time)     \
  F(Currency_symbol_position, Text)         \
  F(Coupled_to_crm, Boolean)                \
  F(Coupled_to_dataverse, Boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CURRENCY)
}  // namespace bc2pg
