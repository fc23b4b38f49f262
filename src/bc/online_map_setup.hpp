// The online_map_setup table (BC table 800): its record Online_map_setup and its copier, staged in
// q.bc_online_map_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_ONLINE_MAP_SETUP(TABLE, F, K)                    \
  TABLE(Online_map_setup, online_map_setup, 800, "online_map_setup") \
  F(Primary_key, text)                                               \
  F(Map_parameter_setup_code, text)                                  \
  F(Distance_in, text)                                               \
  F(Route, text)                                                     \
  K(Enabled, boolean, "enabled_1")

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_ONLINE_MAP_SETUP)
}  // namespace bc2pg
