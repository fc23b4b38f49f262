// The tenant_web_service_columns table (BC table 6711): its record Tenant_web_service_columns and its copier,
// staged in q.bc_tenant_web_service_columns. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_TENANT_WEB_SERVICE_COLUMNS(TABLE, F, K)                                         \
  TABLE(Tenant_web_service_columns, tenant_web_service_columns, 6711, "tenant_web_service_columns") \
  F(Entry_id, integer)                                                                              \
  F(Data_item, integer)                                                                             \
  F(Field_number, integer)                                                                          \
  F(Field_name, text)                                                                               \
  F(Tenant_web_service_id, text)                                                                    \
  F(Data_item_caption, text)                                                                        \
  F(Include, boolean)                                                                               \
  F(Field_caption, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_TENANT_WEB_SERVICE_COLUMNS)
}  // namespace bc2pg
