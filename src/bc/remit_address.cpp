/*
 * Builds the remit_address definitions from the header's field list macro.
 */
#include "bc/remit_address.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_REMIT_ADDRESS)
}  // namespace bc2pg
