/*
 * Instantiates the ava_address_validated table by passing its field list to BC2PG_DEFINE_TABLE.
 */
#include "bc/ava_address_validated.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_AVA_ADDRESS_VALIDATED)
}  // namespace bc2pg
