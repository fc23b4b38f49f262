// The gen_jnl_allocation table (BC table 221): its record Gen_jnl_allocation and its copier, staged in
// q.bc_gen_jnl_allocation. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_GEN_JNL_ALLOCATION(TABLE, F, K)                        \
  TABLE(Gen_jnl_allocation, gen_jnl_allocation, 221, "gen_jnl_allocation") \
  F(Journal_template_name, Text)                                           \
  F(Journal_batch_name, Text)                                              \
  F(Journal_line_no, Integer)                                              \
  F(Line_no, Integer)                                                      \
  F(Account_no, Text)                                                      \
  F(Shortcut_dimension_1_code, Text)                                       \
  F(Shortcut_dimension_2_code, Text)                                       \
  F(Allocation_quantity, Number)                                           \
  F(Allocation_percent, Number)                                            \
  F(Amount, Number)                                                        \
  F(Gen_posting_type, Text)                                                \
  F(Gen_bus_posting_group, Text)                                           \
  F(Gen_prod_posting_group, Text)                                          \
  F(Vat_calculation_type, Text)                                            \
  F(Vat_amount, Number)                                                    \
  F(Vat_percent, Number)                                                   \
  F(Account_name, Text)                                                    \
  F(Tax_area_code, Text)                                                   \
  F(Tax_liable, Boolean)                                                   \
  F(Tax_group_code, Text)                                                  \
  F(Use_tax, Boolean)                                                      \
  F(Vat_bus_posting_group, Text)                                           \
  F(Vat_prod_posting_group, Text)                                          \
  F(Additional_currency_amount, Number)                                    \
  F(Dimension_set_id, Integer)                                             \
  F(Bssi_entity_id, Text)                                                  \
  F(Bssi_org_entity_id, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_GEN_JNL_ALLOCATION)
}  // namespace bc2pg
