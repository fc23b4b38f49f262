/*
 * Expands the config_media_buffer field list through BC2PG_DEFINE_TABLE in bc2pg.
 */
#include "bc/config_media_buffer.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_CONFIG_MEDIA_BUFFER)
}  // namespace bc2pg
