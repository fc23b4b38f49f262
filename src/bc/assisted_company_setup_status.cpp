/*
 * Instantiates the assisted_company_setup_status table by passing its field list to
 * BC2PG_DEFINE_TABLE.
 */
#include "bc/assisted_company_setup_status.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_ASSISTED_COMPANY_SETUP_STATUS)
}  // namespace bc2pg
