/*
 * Feeds the config_package_table list to BC2PG_DEFINE_TABLE inside bc2pg.
 */
#include "bc/config_package_table.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_CONFIG_PACKAGE_TABLE)
}  // namespace bc2pg
