// The item_charge table (BC table 5800): its record Item_charge and its copier, staged in
// q.bc_item_charge. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_ITEM_CHARGE(TABLE, F, K)           \
  TABLE(Item_charge, item_charge, 5800, "item_charge") \
  F(No, Text)                                          \
  F(Description, Text)                                 \
  F(Gen_prod_posting_group, Text)                      \
  F(Tax_group_code, Text)                              \
  F(Vat_prod_posting_group, Text)                      \
  F(Search_description, Text)                          \
  F(Global_dimension_1_code, Text)                     \
  F(Global_dimension_2_code, Text)                     \
  F(Default_sust_account, Text)                        \
  F(Default_co2_emission, Number)                      \
  F(Default_ch4_emission, Number)                      \
  F(Default_n2_o_emission, Number)                     \
  F(Sat_classification_code, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_ITEM_CHARGE)
}  // namespace bc2pg
