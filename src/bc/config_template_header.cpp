/*
 * Hands the config_template_header field list from its header to BC2PG_DEFINE_TABLE.
 */
#include "bc/config_template_header.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_CONFIG_TEMPLATE_HEADER)
}  // namespace bc2pg
