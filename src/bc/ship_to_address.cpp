/*
 * Includes the header first so BC2PG_DEFINE_TABLE sees BC2PG_TABLE_SHIP_TO_ADDRESS defined.
 */
#include "bc/ship_to_address.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_SHIP_TO_ADDRESS)
}  // namespace bc2pg
