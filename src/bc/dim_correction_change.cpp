/*
 * Expands the dim_correction_change field listing through BC2PG_DEFINE_TABLE in this translation
 * unit.
 */
#include "bc/dim_correction_change.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_DIM_CORRECTION_CHANGE)
}  // namespace bc2pg
