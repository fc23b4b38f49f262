/*
 * Instantiates the ava_entity_use_code table by passing its field list to BC2PG_DEFINE_TABLE.
 */
#include "bc/ava_entity_use_code.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_AVA_ENTITY_USE_CODE)
}  // namespace bc2pg
