/*
 * Builds the config_template_line definitions from the field list declared in its header.
 */
#include "bc/config_template_line.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_CONFIG_TEMPLATE_LINE)
}  // namespace bc2pg
