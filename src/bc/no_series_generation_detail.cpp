/*
 * Builds the no_series_generation_detail definitions from its header's field list.
 */
#include "bc/no_series_generation_detail.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_NO_SERIES_GENERATION_DETAIL)
}  // namespace bc2pg
