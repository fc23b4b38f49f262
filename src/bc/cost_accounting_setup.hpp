// The cost_accounting_setup table (BC table 1108): its record Cost_accounting_setup and its copier, staged in
// q.bc_cost_accounting_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list read by both BC2PG_DECLARE_TABLE below and BC2PG_DEFINE_TABLE in
// cost_accounting_setup.cpp. All rows are F rows. Starting_date_for_g_l_transfer is date_only,
// Auto_transfer_from_g_l and Check_g_l_postings are boolean, and the rest are text. The rows
// expand in the order listed, so moving a row reorders every expansion.
#define BC2PG_TABLE_COST_ACCOUNTING_SETUP(TABLE, F, K)                               \
  TABLE(Cost_accounting_setup, cost_accounting_setup, 1108, "cost_accounting_setup") \
  F(Primary_key, text)                                                               \
  F(Starting_date_for_g_l_transfer, date_only)                                       \
  F(Align_g_l_account, text)                                                         \
  F(Align_cost_center_dimension, text)                                               \
  F(Align_cost_object_dimension, text)                                               \
  F(Last_allocation_id, text)                                                        \
  F(Last_allocation_doc_no, text)                                                    \
  F(Auto_transfer_from_g_l, boolean)                                                 \
  F(Check_g_l_postings, boolean)                                                     \
  F(Cost_center_dimension, text)                                                     \
  F(Cost_object_dimension, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_COST_ACCOUNTING_SETUP)
}  // namespace bc2pg
