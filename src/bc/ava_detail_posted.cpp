/*
 * Instantiates the ava_detail_posted table by passing its field list to BC2PG_DEFINE_TABLE.
 */
#include "bc/ava_detail_posted.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_AVA_DETAIL_POSTED)
}  // namespace bc2pg
