/*
 * Passes the two-field human_resource_unit_of_measure list to BC2PG_DEFINE_TABLE.
 */
#include "bc/human_resource_unit_of_measure.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_HUMAN_RESOURCE_UNIT_OF_MEASURE)
}  // namespace bc2pg
