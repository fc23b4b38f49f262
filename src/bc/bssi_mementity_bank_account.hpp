// The bssi_mementity_bank_account table (BC table 70210842): its record Bssi_mementity_bank_account and its
// copier, staged in q.bc_bssi_mementity_bank_account. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_BSSI_MEMENTITY_BANK_ACCOUNT(TABLE, F, K)                                               \
  TABLE(Bssi_mementity_bank_account, bssi_mementity_bank_account, 70210842, "bssi_mementity_bank_account") \
  F(Bssi_entity_id, text)                                                                                  \
  F(Bssi_bank_account, text)                                                                               \
  F(Bssi_bank_account_name, text)                                                                          \
  F(Bssi_entity_description, text)                                                                         \
  F(Bssi_default_entity, boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BSSI_MEMENTITY_BANK_ACCOUNT)
}  // namespace bc2pg
