// The inventory_posting_setup table (BC table 5813): its record Inventory_posting_setup and its copier,
// staged in q.bc_inventory_posting_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// TABLE(Inventory_posting_setup, inventory_posting_setup, 5813, "inventory_posting_setup") gives
// the record type, the lower-case name, the BC table number and the quoted name. Of the 13 F
// lines, View_all_accounts_on_lookup is the only boolean. Every other field, from Location_code to
// Mat_non_inv_variance_acc, is text.
#define BC2PG_TABLE_INVENTORY_POSTING_SETUP(TABLE, F, K)                                   \
  TABLE(Inventory_posting_setup, inventory_posting_setup, 5813, "inventory_posting_setup") \
  F(Location_code, text)                                                                   \
  F(Invt_posting_group_code, text)                                                         \
  F(Inventory_account, text)                                                               \
  F(Description, text)                                                                     \
  F(View_all_accounts_on_lookup, boolean)                                                  \
  F(Inventory_account_interim, text)                                                       \
  F(Wip_account, text)                                                                     \
  F(Material_variance_account, text)                                                       \
  F(Capacity_variance_account, text)                                                       \
  F(Mfg_overhead_variance_account, text)                                                   \
  F(Cap_overhead_variance_account, text)                                                   \
  F(Subcontracted_variance_account, text)                                                  \
  F(Mat_non_inv_variance_acc, text)

namespace bc2pg {
// Expands the list inside bc2pg with BC2PG_DECLARE_TABLE's TABLE and F. A field appended after
// Mat_non_inv_variance_acc needs a backslash added to that line.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_INVENTORY_POSTING_SETUP)
}  // namespace bc2pg
