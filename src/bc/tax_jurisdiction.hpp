// The tax_jurisdiction table (BC table 320): its record Tax_jurisdiction and its copier, staged in
// q.bc_tax_jurisdiction. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// This is the row list for BC table 320, expanded by whichever TABLE, F and K macros the caller
// passes. The field tags mix text, date_only, boolean and integer. Date_filter is date_only, and
// Calculate_tax_on_tax and Adjust_for_payment_discount are boolean. All the account and
// reverse-charge fields are text, and Print_order is the one integer. Rows are read top to bottom,
// so their order is the field order. Each row but Print_description ends in a backslash, so a row
// added at the end needs one on the row before.
#define BC2PG_TABLE_TAX_JURISDICTION(TABLE, F, K)                    \
  TABLE(Tax_jurisdiction, tax_jurisdiction, 320, "tax_jurisdiction") \
  F(Code, text)                                                      \
  F(Description, text)                                               \
  F(Tax_account_sales, text)                                         \
  F(Tax_account_purchases, text)                                     \
  F(Report_to_jurisdiction, text)                                    \
  F(Date_filter, date_only)                                          \
  F(Tax_group_filter, text)                                          \
  F(Unreal_tax_acc_sales, text)                                      \
  F(Unreal_tax_acc_purchases, text)                                  \
  F(Reverse_charge_purchases, text)                                  \
  F(Unreal_rev_charge_purch, text)                                   \
  F(Unrealized_vat_type, text)                                       \
  F(Calculate_tax_on_tax, boolean)                                   \
  F(Adjust_for_payment_discount, boolean)                            \
  F(Name, text)                                                      \
  F(Country_region, text)                                            \
  F(Print_order, integer)                                            \
  F(Print_description, text)

namespace bc2pg {
// Declares the names generated from this list inside bc2pg.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_TAX_JURISDICTION)
}  // namespace bc2pg
