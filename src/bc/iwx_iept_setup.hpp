// The iwx_iept_setup table (BC table 23067855): its record Iwx_iept_setup and its copier, staged in
// q.bc_iwx_iept_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_IWX_IEPT_SETUP(TABLE, F, K)                     \
  TABLE(Iwx_iept_setup, iwx_iept_setup, 23067855, "iwx_iept_setup") \
  F(Code, Text)                                                     \
  F(Protected_tables, Text)                                         \
  F(Delete_access, Text)                                            \
  F(Update_access, Text)                                            \
  F(Disable_change_log, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_IWX_IEPT_SETUP)
}  // namespace bc2pg
