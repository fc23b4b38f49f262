/*
 * Builds the o365_brand_color table's definitions from its header's field list.
 */
#include "bc/o365_brand_color.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_O365_BRAND_COLOR)
}  // namespace bc2pg
