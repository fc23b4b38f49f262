// The object_profile table (BC table 55001): its record Object_profile and its copier, staged in
// q.bc_object_profile. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_OBJECT_PROFILE(TABLE, F, K)                  \
  TABLE(Object_profile, object_profile, 55001, "object_profile") \
  F(Table_id, Integer)                                           \
  F(Object_name, Text)                                           \
  F(Row_count, Integer)                                          \
  F(Error_message, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_OBJECT_PROFILE)
}  // namespace bc2pg
