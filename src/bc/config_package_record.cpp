/*
 * Expands the config_package_record field list through BC2PG_DEFINE_TABLE in bc2pg.
 */
#include "bc/config_package_record.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_CONFIG_PACKAGE_RECORD)
}  // namespace bc2pg
