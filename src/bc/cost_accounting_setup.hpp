// The cost_accounting_setup table (BC table 1108): its record Cost_accounting_setup and its copier, staged in
// q.bc_cost_accounting_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_COST_ACCOUNTING_SETUP(TABLE, F, K)                               \
  TABLE(Cost_accounting_setup, cost_accounting_setup, 1108, "cost_accounting_setup") \
  F(Primary_key, Text)                                                               \
  F(Starting_date_for_g_l_transfer, Date_only)                                       \
  F(Align_g_l_account, Text)                                                         \
  F(Align_cost_center_dimension, Text)                                               \
  F(Align_cost_object_dimension, Text)                                               \
  F(Last_allocation_id, Text)                                                        \
  F(Last_allocation_doc_no, Text)                                                    \
  F(Auto_transfer_from_g_l, Boolean)                                                 \
  F(Check_g_l_postings, Boolean)                                                     \
  F(Cost_center_dimension, Text)                                                     \
  F(Cost_object_dimension, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_COST_ACCOUNTING_SETUP)
}  // namespace bc2pg
