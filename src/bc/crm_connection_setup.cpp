/*
 * Defines the crm_connection_setup table by expanding the field list from its header.
 */
#include "bc/crm_connection_setup.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_CRM_CONNECTION_SETUP)
}  // namespace bc2pg
