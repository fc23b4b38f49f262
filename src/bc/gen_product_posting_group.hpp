// The gen_product_posting_group table (BC table 251): its record Gen_product_posting_group and its copier,
// staged in q.bc_gen_product_posting_group. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_GEN_PRODUCT_POSTING_GROUP(TABLE, F, K)                                      \
  TABLE(Gen_product_posting_group, gen_product_posting_group, 251, "gen_product_posting_group") \
  F(Code, text)                                                                                 \
  F(Description, text)                                                                          \
  F(Def_vat_prod_posting_group, text)                                                           \
  F(Auto_insert_default, boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_GEN_PRODUCT_POSTING_GROUP)
}  // namespace bc2pg
