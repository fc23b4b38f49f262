// The iwx_registration_line table (BC table 23044547): its record Iwx_registration_line and its copier,
// staged in q.bc_iwx_registration_line. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_IWX_REGISTRATION_LINE(TABLE, F, K)                                   \
  TABLE(Iwx_registration_line, iwx_registration_line, 23044547, "iwx_registration_line") \
  F(Client_id, Text)                                                                     \
  F(Name, Text)                                                                          \
  F(App_id, Text)                                                                        \
  F(Status, Text)                                                                        \
  F(Expiry_date, Date_only)                                                              \
  F(Status_updated, Date_only)                                                           \
  F(Allowed_devices, Integer)                                                            \
  F(Allowed_users, Integer)                                                              \
  F(Company_filter, Text)                                                                \
  F(Logo, Text)                                                                          \
  F(Connection_threshold, Integer)                                                       \
  F(License_data, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_IWX_REGISTRATION_LINE)
}  // namespace bc2pg
