// The bssi_memuser_security table (BC table 70210833): its record Bssi_memuser_security and its copier,
// staged in q.bc_bssi_memuser_security. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_BSSI_MEMUSER_SECURITY(TABLE, F, K)                                   \
  TABLE(Bssi_memuser_security, bssi_memuser_security, 70210833, "bssi_memuser_security") \
  F(Bssi_user_security_id, text)                                                         \
  F(Bssi_entity_id, text)                                                                \
  F(Bssi_user_name, text)                                                                \
  F(Bssi_entity_code, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BSSI_MEMUSER_SECURITY)
}  // namespace bc2pg
