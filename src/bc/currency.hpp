// The currency table (BC table 4): its record Currency and its copier, staged in
// q.bc_currency. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// X-macro list for the currency record: the caller supplies TABLE, F and K and each call expands
// in turn, so TABLE comes first with the record name, the lowercase name, the number 4 and the
// quoted name, then one F per field as (name, kind). Anything generated per field follows this
// order, so adding or moving an entry changes it everywhere the list is expanded.
// Amount_decimal_places and Unit_amount_decimal_places are listed as text, not as number like the
// rounding precisions around them.
#define BC2PG_TABLE_CURRENCY(TABLE, F, K)   \
  TABLE(Currency, currency, 4, "currency")  \
  F(Code, text)                             \
  F(Last_date_modified, date_only)          \
  F(Last_date_adjusted, date_only)          \
  F(Iso_code, text)                         \
  F(Iso_numeric_code, text)                 \
  F(Unrealized_gains_acc, text)             \
  F(Realized_gains_acc, text)               \
  F(Unrealized_losses_acc, text)            \
  F(Realized_losses_acc, text)              \
  F(Invoice_rounding_precision, number)     \
  F(Invoice_rounding_type, text)            \
  F(Amount_rounding_precision, number)      \
  F(Unit_amount_rounding_precision, number) \
  F(Description, text)                      \
  F(Amount_decimal_places, text)            \
  F(Unit_amount_decimal_places, text)       \
  F(Customer_filter, text)                  \
  F(Vendor_filter, text)                    \
  F(Global_dimension_1_filter, text)        \
  F(Global_dimension_2_filter, text)        \
  F(Date_filter, date_only)                 \
  F(Cust_ledg_entries_in_filter, boolean)   \
  F(Customer_balance, number)               \
  F(Customer_outstanding_orders, number)    \
  F(Customer_shipped_not_invoiced, number)  \
  F(Customer_balance_due, number)           \
  F(Vendor_ledg_entries_in_filter, boolean) \
  F(Vendor_balance, number)                 \
  F(Vendor_outstanding_orders, number)      \
  F(Vendor_amt_rcd_not_invoiced, number)    \
  F(Vendor_balance_due, number)             \
  F(Customer_balance_lcy, number)           \
  F(Vendor_balance_lcy, number)             \
  F(Realized_g_l_gains_account, text)       \
  F(Realized_g_l_losses_account, text)      \
  F(Appln_rounding_precision, number)       \
  F(Emu_currency, boolean)                  \
  F(Currency_factor, number)                \
  F(Residual_gains_account, text)           \
  F(Residual_losses_account, text)          \
  F(Conv_lcy_rndg_debit_acc, text)          \
  F(Conv_lcy_rndg_credit_acc, text)         \
  F(Max_vat_difference_allowed, number)     \
  F(Vat_rounding_type, text)                \
  F(Payment_tolerance_percent, number)      \
  F(Max_payment_tolerance_amount, number)   \
  F(Symbol, text)                           \
  F(Last_modified_date_time, date_time)     \
  F(Currency_symbol_position, text)         \
  F(Coupled_to_crm, boolean)                \
  F(Coupled_to_dataverse, boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CURRENCY)
}  // namespace bc2pg
