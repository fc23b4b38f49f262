// The tenant_web_service_odata table (BC table 6710): its record Tenant_web_service_odata and its copier,
// staged in q.bc_tenant_web_service_odata. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_TENANT_WEB_SERVICE_ODATA(TABLE, F, K)                                     \
  TABLE(Tenant_web_service_odata, tenant_web_service_odata, 6710, "tenant_web_service_odata") \
  F(Tenant_web_service_id, text)                                                              \
  F(Odata_select_clause, bytes)                                                               \
  F(Odata_filter_clause, bytes)                                                               \
  F(Odata_v4_filter_clause, bytes)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_TENANT_WEB_SERVICE_ODATA)
}  // namespace bc2pg
