// The privacy_notice table (BC table 2000000237): its record Privacy_notice and its copier, staged in
// q.bc_privacy_notice. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_PRIVACY_NOTICE(TABLE, F, K)                       \
  TABLE(Privacy_notice, privacy_notice, 2000000237, "privacy_notice") \
  F(Id, text)                                                         \
  F(Integration_service_name, text)                                   \
  F(Link, text)                                                       \
  F(User_sid_filter, text)                                            \
  K(Enabled, boolean, "enabled_1")                                    \
  F(Disabled, boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_PRIVACY_NOTICE)
}  // namespace bc2pg
