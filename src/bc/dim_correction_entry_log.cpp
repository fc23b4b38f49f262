/*
 * Expands the dim_correction_entry_log field listing through BC2PG_DEFINE_TABLE in this
 * translation unit.
 */
#include "bc/dim_correction_entry_log.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_DIM_CORRECTION_ENTRY_LOG)
}  // namespace bc2pg
