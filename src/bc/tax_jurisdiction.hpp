// The tax_jurisdiction table (BC table 320): its record Tax_jurisdiction and its copier, staged in
// q.bc_tax_jurisdiction. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_TAX_JURISDICTION(TABLE, F, K)                    \
  TABLE(Tax_jurisdiction, tax_jurisdiction, 320, "tax_jurisdiction") \
  F(Code, Text)                                                      \
  F(Description, Text)                                               \
  F(Tax_account_sales, Text)                                         \
  F(Tax_account_purchases, Text)                                     \
  F(Report_to_jurisdiction, Text)                                    \
  F(Date_filter, Date_only)                                          \
  F(Tax_group_filter, Text)                                          \
  F(Unreal_tax_acc_sales, Text)                                      \
  F(Unreal_tax_acc_purchases, Text)                                  \
  F(Reverse_charge_purchases, Text)                                  \
  F(Unreal_rev_charge_purch, Text)                                   \
  F(Unrealized_vat_type, Text)                                       \
  F(Calculate_tax_on_tax, Boolean)                                   \
  F(Adjust_for_payment_discount, Boolean)                            \
  F(Name, Text)                                                      \
  F(Country_region, Text)                                            \
  F(Print_order, Integer)                                            \
  F(Print_description, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_TAX_JURISDICTION)
}  // namespace bc2pg
