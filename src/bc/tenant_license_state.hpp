// The tenant_license_state table (BC table 2000000189): its record Tenant_license_state and its copier,
// staged in q.bc_tenant_license_state. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_TENANT_LICENSE_STATE(TABLE, F, K)                                   \
  TABLE(Tenant_license_state, tenant_license_state, 2000000189, "tenant_license_state") \
  F(Start_date, date_time)                                                              \
  F(End_date, date_time)                                                                \
  F(State, text)                                                                        \
  F(User_security_id, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_TENANT_LICENSE_STATE)
}  // namespace bc2pg
