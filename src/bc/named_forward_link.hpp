// The named_forward_link table (BC table 1431): its record Named_forward_link and its copier, staged in
// q.bc_named_forward_link. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_NAMED_FORWARD_LINK(TABLE, F, K)                         \
  TABLE(Named_forward_link, named_forward_link, 1431, "named_forward_link") \
  F(Name, text)                                                             \
  F(Description, text)                                                      \
  F(Link, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_NAMED_FORWARD_LINK)
}  // namespace bc2pg
