// The gl_register table (BC table 45): its record Gl_register and its copier, staged in
// q.bc_gl_register. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_GL_REGISTER(TABLE, F, K)         \
  TABLE(Gl_register, gl_register, 45, "gl_register") \
  F(No, Integer)                                     \
  F(From_entry_no, Integer)                          \
  F(To_entry_no, Integer)                            \
  F(Creation_date, Date_only)                        \
  F(Source_code, Text)                               \
  F(User_id, Text)                                   \
  F(Journal_batch_name, Text)                        \
  F(From_vat_entry_no, Integer)                      \
  F(To_vat_entry_no, Integer)                        \
  F(Reversed, Boolean)                               \
  F(Creation_time, Time_only)                        \
  F(Journal_templ_name, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_GL_REGISTER)
}  // namespace bc2pg
