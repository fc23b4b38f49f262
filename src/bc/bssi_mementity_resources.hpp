// The bssi_mementity_resources table (BC table 70210925): its record Bssi_mementity_resources and its copier,
// staged in q.bc_bssi_mementity_resources. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_BSSI_MEMENTITY_RESOURCES(TABLE, F, K)                                         \
  TABLE(Bssi_mementity_resources, bssi_mementity_resources, 70210925, "bssi_mementity_resources") \
  F(Bssi_entity_id, text)                                                                         \
  F(Bssi_resources, text)                                                                         \
  F(Bssi_resource_name, text)                                                                     \
  F(Bssi_entity_description, text)                                                                \
  F(Bssi_default_entity, boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BSSI_MEMENTITY_RESOURCES)
}  // namespace bc2pg
