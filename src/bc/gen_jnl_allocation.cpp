/*
 * Expands the gen_jnl_allocation field list through BC2PG_DEFINE_TABLE inside namespace bc2pg.
 */
#include "bc/gen_jnl_allocation.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_GEN_JNL_ALLOCATION)
}  // namespace bc2pg
