/*
 * Feeds the config_line field list to BC2PG_DEFINE_TABLE in bc2pg.
 */
#include "bc/config_line.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_CONFIG_LINE)
}  // namespace bc2pg
