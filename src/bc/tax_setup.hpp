// The tax_setup table (BC table 326): its record Tax_setup and its copier, staged in
// q.bc_tax_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_TAX_SETUP(TABLE, F, K)      \
  TABLE(Tax_setup, tax_setup, 326, "tax_setup") \
  F(Primary_key, text)                          \
  F(Auto_create_tax_details, boolean)           \
  F(Non_taxable_tax_group_code, text)           \
  F(Tax_account_sales, text)                    \
  F(Tax_account_purchases, text)                \
  F(Unreal_tax_acc_sales, text)                 \
  F(Unreal_tax_acc_purchases, text)             \
  F(Reverse_charge_purchases, text)             \
  F(Unreal_rev_charge_purch, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_TAX_SETUP)
}  // namespace bc2pg
