// The bssi_mementity_location_new table (BC table 70210907): its record Bssi_mementity_location_new and its
// copier, staged in q.bc_bssi_mementity_location_new. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_BSSI_MEMENTITY_LOCATION_NEW(TABLE, F, K)                                               \
  TABLE(Bssi_mementity_location_new, bssi_mementity_location_new, 70210907, "bssi_mementity_location_new") \
  F(Bssi_entity_id, text)                                                                                  \
  F(Bssi_location, text)                                                                                   \
  F(Bssi_location_name, text)                                                                              \
  F(Bssi_entity_description, text)                                                                         \
  F(Bssi_default_entity, boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BSSI_MEMENTITY_LOCATION_NEW)
}  // namespace bc2pg
