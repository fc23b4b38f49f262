// The tenant_web_service_columns table (BC table 6711): its record Tenant_web_service_columns and its copier,
// staged in q.bc_tenant_web_service_columns. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_TENANT_WEB_SERVICE_COLUMNS(TABLE, F, K)                                         \
  TABLE(Tenant_web_service_columns, tenant_web_service_columns, 6711, "tenant_web_service_columns") \
  F(Entry_id, Integer)                                                                              \
  F(Data_item, Integer)                                                                             \
  F(Field_number, Integer)                                                                          \
  F(Field_name, Text)                                                                               \
  F(Tenant_web_service_id, Text)                                                                    \
  F(Data_item_caption, Text)                                                                        \
  F(Include, Boolean)                                                                               \
  F(Field_caption, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_TENANT_WEB_SERVICE_COLUMNS)
}  // namespace bc2pg
