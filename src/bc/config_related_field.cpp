/*
 * Feeds the config_related_field list to BC2PG_DEFINE_TABLE inside bc2pg.
 */
#include "bc/config_related_field.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_CONFIG_RELATED_FIELD)
}  // namespace bc2pg
