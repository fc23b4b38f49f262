// The change_log_setup table (BC table 402): its record Change_log_setup and its copier, staged in
// q.bc_change_log_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_CHANGE_LOG_SETUP(TABLE, F, K)                    \
  TABLE(Change_log_setup, change_log_setup, 402, "change_log_setup") \
  F(Primary_key, text)                                               \
  F(Change_log_activated, boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CHANGE_LOG_SETUP)
}  // namespace bc2pg
