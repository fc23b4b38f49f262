/*
 * Generates retention_period definitions from the field list macro in its header.
 */
#include "bc/retention_period.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_RETENTION_PERIOD)
}  // namespace bc2pg
