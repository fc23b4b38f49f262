// The gl_register table (BC table 45): its record Gl_register and its copier, staged in
// q.bc_gl_register. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_GL_REGISTER(TABLE, F, K)         \
  TABLE(Gl_register, gl_register, 45, "gl_register") \
  F(No, integer)                                     \
  F(From_entry_no, integer)                          \
  F(To_entry_no, integer)                            \
  F(Creation_date, date_only)                        \
  F(Source_code, text)                               \
  F(User_id, text)                                   \
  F(Journal_batch_name, text)                        \
  F(From_vat_entry_no, integer)                      \
  F(To_vat_entry_no, integer)                        \
  F(Reversed, boolean)                               \
  F(Creation_time, time_only)                        \
  F(Journal_templ_name, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_GL_REGISTER)
}  // namespace bc2pg
