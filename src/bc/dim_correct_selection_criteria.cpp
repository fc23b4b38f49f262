/*
 * Expands the dim_correct_selection_criteria field listing through BC2PG_DEFINE_TABLE in this
 * translation unit.
 */
#include "bc/dim_correct_selection_criteria.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_DIM_CORRECT_SELECTION_CRITERIA)
}  // namespace bc2pg
