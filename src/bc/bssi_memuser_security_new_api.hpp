// The bssi_memuser_security_new_api table (BC table 70210849): its record Bssi_memuser_security_new_api and
// its copier, staged in q.bc_bssi_memuser_security_new_api. Declared once here; copier/table.hpp builds the
// rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_BSSI_MEMUSER_SECURITY_NEW_API(TABLE, F, K)                  \
  TABLE(Bssi_memuser_security_new_api, bssi_memuser_security_new_api, 70210849, \
        "bssi_memuser_security_new_api")                                        \
  F(Bssi_user_security_id, text)                                                \
  F(Bssi_entity_id, text)                                                       \
  F(Bssi_user_name, text)                                                       \
  F(Bssi_entity_access, boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BSSI_MEMUSER_SECURITY_NEW_API)
}  // namespace bc2pg
