// The tenant_config_package_file table (BC table 5433): its record Tenant_config_package_file and its copier,
// staged in q.bc_tenant_config_package_file. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_TENANT_CONFIG_PACKAGE_FILE(TABLE, F, K)                                         \
  TABLE(Tenant_config_package_file, tenant_config_package_file, 5433, "tenant_config_package_file") \
  F(Code, text)                                                                                     \
  K(Content, bytes, "content_1")

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_TENANT_CONFIG_PACKAGE_FILE)
}  // namespace bc2pg
