// The bssi_mementity_fixed_asset table (BC table 70210912): its record Bssi_mementity_fixed_asset and its
// copier, staged in q.bc_bssi_mementity_fixed_asset. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_BSSI_MEMENTITY_FIXED_ASSET(TABLE, F, K)                                             \
  TABLE(Bssi_mementity_fixed_asset, bssi_mementity_fixed_asset, 70210912, "bssi_mementity_fixed_asset") \
  F(Bssi_entity_id, text)                                                                               \
  F(Bssi_fixed_asset, text)                                                                             \
  F(Bssi_fixed_asset_description, text)                                                                 \
  F(Bssi_entity_description, text)                                                                      \
  F(Bssi_default_entity, boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BSSI_MEMENTITY_FIXED_ASSET)
}  // namespace bc2pg
