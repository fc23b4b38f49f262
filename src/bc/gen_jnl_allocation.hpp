// The gen_jnl_allocation table (BC table 221): its record Gen_jnl_allocation and its copier, staged in
// q.bc_gen_jnl_allocation. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for Gen_jnl_allocation, expanded in the written order by the caller's TABLE, F and K.
// K is a parameter, but no entry here uses it. Allocation_quantity, Allocation_percent, Amount,
// Vat_amount, Vat_percent and Additional_currency_amount share the number kind. Journal_line_no,
// Line_no and Dimension_set_id are integer, and the posting-group, account and code fields are
// text. Tax_liable and Use_tax are the only booleans. The list ends at Bssi_org_entity_id without
// a backslash, so a new last field needs one added there.
#define BC2PG_TABLE_GEN_JNL_ALLOCATION(TABLE, F, K)                        \
  TABLE(Gen_jnl_allocation, gen_jnl_allocation, 221, "gen_jnl_allocation") \
  F(Journal_template_name, text)                                           \
  F(Journal_batch_name, text)                                              \
  F(Journal_line_no, integer)                                              \
  F(Line_no, integer)                                                      \
  F(Account_no, text)                                                      \
  F(Shortcut_dimension_1_code, text)                                       \
  F(Shortcut_dimension_2_code, text)                                       \
  F(Allocation_quantity, number)                                           \
  F(Allocation_percent, number)                                            \
  F(Amount, number)                                                        \
  F(Gen_posting_type, text)                                                \
  F(Gen_bus_posting_group, text)                                           \
  F(Gen_prod_posting_group, text)                                          \
  F(Vat_calculation_type, text)                                            \
  F(Vat_amount, number)                                                    \
  F(Vat_percent, number)                                                   \
  F(Account_name, text)                                                    \
  F(Tax_area_code, text)                                                   \
  F(Tax_liable, boolean)                                                   \
  F(Tax_group_code, text)                                                  \
  F(Use_tax, boolean)                                                      \
  F(Vat_bus_posting_group, text)                                           \
  F(Vat_prod_posting_group, text)                                          \
  F(Additional_currency_amount, number)                                    \
  F(Dimension_set_id, integer)                                             \
  F(Bssi_entity_id, text)                                                  \
  F(Bssi_org_entity_id, text)

namespace bc2pg {
// Passes the list unexpanded to BC2PG_DECLARE_TABLE in bc2pg. The list still declares K, so any
// caller must pass three arguments even though no entry calls it.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_GEN_JNL_ALLOCATION)
}  // namespace bc2pg
