/*
 * Instantiates the ava_configuration_elr table by passing its field list to BC2PG_DEFINE_TABLE.
 */
#include "bc/ava_configuration_elr.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_AVA_CONFIGURATION_ELR)
}  // namespace bc2pg
