// The online_map_parameter_setup table (BC table 801): its record Online_map_parameter_setup and its copier,
// staged in q.bc_online_map_parameter_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// The table is one X-macro list. The caller supplies its own TABLE, F and K macros. TABLE is
// called once with the record type, lower-case name, BC table number and name string. F is then
// called once per column with its name and type token, in the order written. Every line but the
// last ends in a backslash, so a new last column also needs a backslash added to the line above
// it.
#define BC2PG_TABLE_ONLINE_MAP_PARAMETER_SETUP(TABLE, F, K)                                        \
  TABLE(Online_map_parameter_setup, online_map_parameter_setup, 801, "online_map_parameter_setup") \
  F(Code, text)                                                                                    \
  F(Name, text)                                                                                    \
  F(Map_service, text)                                                                             \
  F(Directions_service, text)                                                                      \
  F(Comment, text)                                                                                 \
  F(Url_encode_non_ascii_chars, boolean)                                                           \
  F(Miles_kilometers_option_list, text)                                                            \
  F(Quickest_shortest_option_list, text)                                                           \
  F(Directions_from_location_serv, text)

namespace bc2pg {
// The list macro arrives here unexpanded because no parentheses follow its name, and
// BC2PG_DECLARE_TABLE then calls it with its own three macros.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_ONLINE_MAP_PARAMETER_SETUP)
}  // namespace bc2pg
