// The hybrid_deployment_setup table (BC table 6060): its record Hybrid_deployment_setup and its copier,
// staged in q.bc_hybrid_deployment_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_HYBRID_DEPLOYMENT_SETUP(TABLE, F, K)                                   \
  TABLE(Hybrid_deployment_setup, hybrid_deployment_setup, 6060, "hybrid_deployment_setup") \
  F(Primary_key, text)                                                                     \
  F(Handler_codeunit_id, integer)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_HYBRID_DEPLOYMENT_SETUP)
}  // namespace bc2pg
