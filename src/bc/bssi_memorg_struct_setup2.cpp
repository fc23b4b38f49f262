/*
 * Expands the bssi_memorg_struct_setup2 list from its header into definitions inside bc2pg.
 */
#include "bc/bssi_memorg_struct_setup2.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_BSSI_MEMORG_STRUCT_SETUP2)
}  // namespace bc2pg
