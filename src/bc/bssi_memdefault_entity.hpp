// The bssi_memdefault_entity table (BC table 70210831): its record Bssi_memdefault_entity and its copier,
// staged in q.bc_bssi_memdefault_entity. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_BSSI_MEMDEFAULT_ENTITY(TABLE, F, K)                                     \
  TABLE(Bssi_memdefault_entity, bssi_memdefault_entity, 70210831, "bssi_memdefault_entity") \
  F(Bssi_user_sid, text)                                                                    \
  F(Bssi_default_entity_id, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BSSI_MEMDEFAULT_ENTITY)
}  // namespace bc2pg
