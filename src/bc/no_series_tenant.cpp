/*
 * Builds the no_series_tenant table's definitions from its header's field list.
 */
#include "bc/no_series_tenant.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_NO_SERIES_TENANT)
}  // namespace bc2pg
