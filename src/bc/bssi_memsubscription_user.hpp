// The bssi_memsubscription_user table (BC table 70210878): its record Bssi_memsubscription_user and its
// copier, staged in q.bc_bssi_memsubscription_user. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_BSSI_MEMSUBSCRIPTION_USER(TABLE, F, K)                                           \
  TABLE(Bssi_memsubscription_user, bssi_memsubscription_user, 70210878, "bssi_memsubscription_user") \
  F(Bssi_user_sid, text)                                                                             \
  F(Bssi_user_id, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BSSI_MEMSUBSCRIPTION_USER)
}  // namespace bc2pg
