/*
 * Instantiates the ava_address_country_region table by passing its field list to
 * BC2PG_DEFINE_TABLE.
 */
#include "bc/ava_address_country_region.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_AVA_ADDRESS_COUNTRY_REGION)
}  // namespace bc2pg
