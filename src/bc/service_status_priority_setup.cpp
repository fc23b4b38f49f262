/*
 * Includes the header so BC2PG_DEFINE_TABLE can expand this table's field list.
 */
#include "bc/service_status_priority_setup.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_SERVICE_STATUS_PRIORITY_SETUP)
}  // namespace bc2pg
