/*
 * Builds the no_series_relationship definitions from the field list in its header.
 */
#include "bc/no_series_relationship.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_NO_SERIES_RELATIONSHIP)
}  // namespace bc2pg
