/*
 * Includes the header so BC2PG_DEFINE_TABLE can expand the service_mgt_setup field list.
 */
#include "bc/service_mgt_setup.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_SERVICE_MGT_SETUP)
}  // namespace bc2pg
