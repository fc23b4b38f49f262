// The object_options table (BC table 2000000196): its record Object_options and its copier, staged in
// q.bc_object_options. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_OBJECT_OPTIONS(TABLE, F, K)                       \
  TABLE(Object_options, object_options, 2000000196, "object_options") \
  F(Parameter_name, Text)                                             \
  F(Object_id, Integer)                                               \
  F(Object_type, Text)                                                \
  F(Company_name, Text)                                               \
  F(User_name, Text)                                                  \
  F(Option_data, Bytes)                                               \
  F(Public_visible, Boolean)                                          \
  K(Temporary, Boolean, "temporary_1")                                \
  F(Created_by, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_OBJECT_OPTIONS)
}  // namespace bc2pg
