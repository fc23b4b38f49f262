/*
 * Runs the config_package_filter list through BC2PG_DEFINE_TABLE in bc2pg.
 */
#include "bc/config_package_filter.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_CONFIG_PACKAGE_FILTER)
}  // namespace bc2pg
