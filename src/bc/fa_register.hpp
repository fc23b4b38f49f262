// The fa_register table (BC table 5617): its record Fa_register and its copier, staged in
// q.bc_fa_register. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_FA_REGISTER(TABLE, F, K)           \
  TABLE(Fa_register, fa_register, 5617, "fa_register") \
  F(No, integer)                                       \
  F(From_entry_no, integer)                            \
  F(To_entry_no, integer)                              \
  F(Creation_date, date_only)                          \
  F(Source_code, text)                                 \
  F(User_id, text)                                     \
  F(Journal_batch_name, text)                          \
  F(Journal_type, text)                                \
  F(G_l_register_no, integer)                          \
  F(From_maintenance_entry_no, integer)                \
  F(To_maintenance_entry_no, integer)                  \
  F(Creation_time, time_only)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_FA_REGISTER)
}  // namespace bc2pg
