/*
 * Builds the country_region definitions from the field list declared in its header.
 */
#include "bc/country_region.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_COUNTRY_REGION)
}  // namespace bc2pg
