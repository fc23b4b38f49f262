// The tenant_web_service table (BC table 2000000168): its record Tenant_web_service and its copier, staged in
// q.bc_tenant_web_service. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_TENANT_WEB_SERVICE(TABLE, F, K)                               \
  TABLE(Tenant_web_service, tenant_web_service, 2000000168, "tenant_web_service") \
  F(Object_type, text)                                                            \
  F(Object_id, integer)                                                           \
  F(Service_name, text)                                                           \
  F(Published, boolean)                                                           \
  K(Exclude_fields_outside_repeater, boolean, "exclude_fields_outside_repeate")   \
  K(Exclude_non_editable_flow_fields, boolean, "exclude_non_editable_flow_fiel")

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_TENANT_WEB_SERVICE)
}  // namespace bc2pg
