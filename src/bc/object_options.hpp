// The object_options table (BC table 2000000196): its record Object_options and its copier, staged in
// q.bc_object_options. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_OBJECT_OPTIONS(TABLE, F, K)                       \
  TABLE(Object_options, object_options, 2000000196, "object_options") \
  F(Parameter_name, text)                                             \
  F(Object_id, integer)                                               \
  F(Object_type, text)                                                \
  F(Company_name, text)                                               \
  F(User_name, text)                                                  \
  F(Option_data, bytes)                                               \
  F(Public_visible, boolean)                                          \
  K(Temporary, boolean, "temporary_1")                                \
  F(Created_by, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_OBJECT_OPTIONS)
}  // namespace bc2pg
