// The item_charge table (BC table 5800): its record Item_charge and its copier, staged in
// q.bc_item_charge. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_ITEM_CHARGE(TABLE, F, K)           \
  TABLE(Item_charge, item_charge, 5800, "item_charge") \
  F(No, text)                                          \
  F(Description, text)                                 \
  F(Gen_prod_posting_group, text)                      \
  F(Tax_group_code, text)                              \
  F(Vat_prod_posting_group, text)                      \
  F(Search_description, text)                          \
  F(Global_dimension_1_code, text)                     \
  F(Global_dimension_2_code, text)                     \
  F(Default_sust_account, text)                        \
  F(Default_co2_emission, number)                      \
  F(Default_ch4_emission, number)                      \
  F(Default_n2_o_emission, number)                     \
  F(Sat_classification_code, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_ITEM_CHARGE)
}  // namespace bc2pg
