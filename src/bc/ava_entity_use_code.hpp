// The ava_entity_use_code table (BC table 70004804): its record Ava_entity_use_code and its copier, staged in
// q.bc_ava_entity_use_code. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_AVA_ENTITY_USE_CODE(TABLE, F, K)                               \
  TABLE(Ava_entity_use_code, ava_entity_use_code, 70004804, "ava_entity_use_code") \
  F(No, text)                                                                      \
  F(Description, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_AVA_ENTITY_USE_CODE)
}  // namespace bc2pg
