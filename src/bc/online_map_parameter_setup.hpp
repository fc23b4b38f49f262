// The online_map_parameter_setup table (BC table 801): its record Online_map_parameter_setup and its copier,
// staged in q.bc_online_map_parameter_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_ONLINE_MAP_PARAMETER_SETUP(TABLE, F, K)                                        \
  TABLE(Online_map_parameter_setup, online_map_parameter_setup, 801, "online_map_parameter_setup") \
  F(Code, Text)                                                                                    \
  F(Name, Text)                                                                                    \
  F(Map_service, Text)                                                                             \
  F(Directions_service, Text)                                                                      \
  F(Comment, Text)                                                                                 \
  F(Url_encode_non_ascii_chars, Boolean)                                                           \
  F(Miles_kilometers_option_list, Text)                                                            \
  F(Quickest_shortest_option_list, Text)                                                           \
  F(Directions_from_location_serv, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_ONLINE_MAP_PARAMETER_SETUP)
}  // namespace bc2pg
