/*
 * Expands the config_related_table field list through BC2PG_DEFINE_TABLE in bc2pg.
 */
#include "bc/config_related_table.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_CONFIG_RELATED_TABLE)
}  // namespace bc2pg
