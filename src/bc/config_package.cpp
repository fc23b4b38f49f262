/*
 * Runs the config_package list through BC2PG_DEFINE_TABLE inside bc2pg.
 */
#include "bc/config_package.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_CONFIG_PACKAGE)
}  // namespace bc2pg
