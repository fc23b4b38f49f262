/*
 * Instantiates the ava_parameters table by passing its field list to BC2PG_DEFINE_TABLE.
 */
#include "bc/ava_parameters.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_AVA_PARAMETERS)
}  // namespace bc2pg
