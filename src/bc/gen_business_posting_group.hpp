// The gen_business_posting_group table (BC table 250): its record Gen_business_posting_group and its copier,
// staged in q.bc_gen_business_posting_group. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_GEN_BUSINESS_POSTING_GROUP(TABLE, F, K)                                        \
  TABLE(Gen_business_posting_group, gen_business_posting_group, 250, "gen_business_posting_group") \
  F(Code, text)                                                                                    \
  F(Description, text)                                                                             \
  F(Def_vat_bus_posting_group, text)                                                               \
  F(Auto_insert_default, boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_GEN_BUSINESS_POSTING_GROUP)
}  // namespace bc2pg
