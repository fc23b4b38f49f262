/*
 * Expands the custom_address_format_line list into definitions within bc2pg.
 */
#include "bc/custom_address_format_line.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_CUSTOM_ADDRESS_FORMAT_LINE)
}  // namespace bc2pg
