// The data_migration_setup table (BC table 1806): its record Data_migration_setup and its copier, staged in
// q.bc_data_migration_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_DATA_MIGRATION_SETUP(TABLE, F, K)                             \
  TABLE(Data_migration_setup, data_migration_setup, 1806, "data_migration_setup") \
  F(Primary_key, text)                                                            \
  F(Default_customer_template, text)                                              \
  F(Default_vendor_template, text)                                                \
  F(Default_item_template, text)                                                  \
  F(Default_account_template, text)                                               \
  F(Default_posting_group_template, text)                                         \
  F(Default_cust_posting_template, text)                                          \
  F(Default_vend_posting_template, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_DATA_MIGRATION_SETUP)
}  // namespace bc2pg
