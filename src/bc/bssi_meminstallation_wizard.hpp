// The bssi_meminstallation_wizard table (BC table 70210843): its record Bssi_meminstallation_wizard and its
// copier, staged in q.bc_bssi_meminstallation_wizard. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_BSSI_MEMINSTALLATION_WIZARD(TABLE, F, K)                                               \
  TABLE(Bssi_meminstallation_wizard, bssi_meminstallation_wizard, 70210843, "bssi_meminstallation_wizard") \
  F(Bssi_primary_key, text)                                                                                \
  F(Bssi_entity_dimension, text)                                                                           \
  F(Bssi_entity_label, text)                                                                               \
  F(Bssi_access_to_all_entities, boolean)                                                                  \
  F(Bssi_disable_intercompany, boolean)                                                                    \
  K(Bssi_stop_postingwo_inter_cmpy_acc, boolean, "bssi_stop_postingwo_inter_cmpy")                         \
  F(Bssi_setup_complete, boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BSSI_MEMINSTALLATION_WIZARD)
}  // namespace bc2pg
