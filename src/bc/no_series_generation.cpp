/*
 * Builds the no_series_generation definitions from the field list in its header.
 */
#include "bc/no_series_generation.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_NO_SERIES_GENERATION)
}  // namespace bc2pg
