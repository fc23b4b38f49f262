/*
 * Expands the config_package_data field list through BC2PG_DEFINE_TABLE in bc2pg.
 */
#include "bc/config_package_data.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_CONFIG_PACKAGE_DATA)
}  // namespace bc2pg
