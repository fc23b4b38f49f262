/*
 * Instantiates the ava_afc_configuration table by passing its field list to BC2PG_DEFINE_TABLE.
 */
#include "bc/ava_afc_configuration.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_AVA_AFC_CONFIGURATION)
}  // namespace bc2pg
