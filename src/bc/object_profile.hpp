// The object_profile table (BC table 55001): its record Object_profile and its copier, staged in
// q.bc_object_profile. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_OBJECT_PROFILE(TABLE, F, K)                  \
  TABLE(Object_profile, object_profile, 55001, "object_profile") \
  F(Table_id, integer)                                           \
  F(Object_name, text)                                           \
  F(Row_count, integer)                                          \
  F(Error_message, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_OBJECT_PROFILE)
}  // namespace bc2pg
