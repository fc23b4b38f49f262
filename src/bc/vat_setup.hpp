// The vat_setup table (BC table 189): its record Vat_setup and its copier, staged in
// q.bc_vat_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_VAT_SETUP(TABLE, F, K)      \
  TABLE(Vat_setup, vat_setup, 189, "vat_setup") \
  F(Primary_key, text)                          \
  F(Enable_non_deductible_vat, boolean)         \
  F(Use_for_item_cost, boolean)                 \
  F(Use_for_fixed_asset_cost, boolean)          \
  F(Use_for_job_cost, boolean)                  \
  F(Show_non_ded_vat_in_lines, boolean)         \
  F(Non_deductible_vat_is_enabled, boolean)     \
  F(Allow_vat_date_from, date_only)             \
  F(Allow_vat_date_to, date_only)               \
  F(Alt_cust_vat_reg_consistent, text)          \
  F(Alt_cust_vat_reg_doc, text)                 \
  F(Ship_to_alt_cust_vat_reg, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_VAT_SETUP)
}  // namespace bc2pg
