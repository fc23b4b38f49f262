// The iwx_reg_registration_line table (BC table 23067866): its record Iwx_reg_registration_line and its
// copier, staged in q.bc_iwx_reg_registration_line. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_IWX_REG_REGISTRATION_LINE(TABLE, F, K)                                           \
  TABLE(Iwx_reg_registration_line, iwx_reg_registration_line, 23067866, "iwx_reg_registration_line") \
  F(Application_id, text)                                                                            \
  F(Name, text)                                                                                      \
  F(Status, text)                                                                                    \
  F(Expiry_date, date_only)                                                                          \
  F(Status_updated, date_only)                                                                       \
  F(License_data, bytes)                                                                             \
  F(Last_license_check, date_time)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_IWX_REG_REGISTRATION_LINE)
}  // namespace bc2pg
