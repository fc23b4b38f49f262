// The iwx_iept_setup table (BC table 23067855): its record Iwx_iept_setup and its copier, staged in
// q.bc_iwx_iept_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_IWX_IEPT_SETUP(TABLE, F, K)                     \
  TABLE(Iwx_iept_setup, iwx_iept_setup, 23067855, "iwx_iept_setup") \
  F(Code, text)                                                     \
  F(Protected_tables, text)                                         \
  F(Delete_access, text)                                            \
  F(Update_access, text)                                            \
  F(Disable_change_log, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_IWX_IEPT_SETUP)
}  // namespace bc2pg
