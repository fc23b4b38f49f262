/*
 * Builds the tenant_config_package_file record and copier that its header declares.
 */
#include "bc/tenant_config_package_file.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_TENANT_CONFIG_PACKAGE_FILE)
}  // namespace bc2pg
