// The tax_setup table (BC table 326): its record Tax_setup and its copier, staged in
// q.bc_tax_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_TAX_SETUP(TABLE, F, K)      \
  TABLE(Tax_setup, tax_setup, 326, "tax_setup") \
  F(Primary_key, Text)                          \
  F(Auto_create_tax_details, Boolean)           \
  F(Non_taxable_tax_group_code, Text)           \
  F(Tax_account_sales, Text)                    \
  F(Tax_account_purchases, Text)                \
  F(Unreal_tax_acc_sales, Text)                 \
  F(Unreal_tax_acc_purchases, Text)             \
  F(Reverse_charge_purchases, Text)             \
  F(Unreal_rev_charge_purch, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_TAX_SETUP)
}  // namespace bc2pg
