// The inventory_posting_setup table (BC table 5813): its record Inventory_posting_setup and its copier,
// staged in q.bc_inventory_posting_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_INVENTORY_POSTING_SETUP(TABLE, F, K)                                   \
  TABLE(Inventory_posting_setup, inventory_posting_setup, 5813, "inventory_posting_setup") \
  F(Location_code, Text)                                                                   \
  F(Invt_posting_group_code, Text)                                                         \
  F(Inventory_account, Text)                                                               \
  F(Description, Text)                                                                     \
  F(View_all_accounts_on_lookup, Boolean)                                                  \
  F(Inventory_account_interim, Text)                                                       \
  F(Wip_account, Text)                                                                     \
  F(Material_variance_account, Text)                                                       \
  F(Capacity_variance_account, Text)                                                       \
  F(Mfg_overhead_variance_account, Text)                                                   \
  F(Cap_overhead_variance_account, Text)                                                   \
  F(Subcontracted_variance_account, Text)                                                  \
  F(Mat_non_inv_variance_acc, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_INVENTORY_POSTING_SETUP)
}  // namespace bc2pg
