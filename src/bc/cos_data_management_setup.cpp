/*
 * Includes the header so its cos_data_management_setup field list reaches BC2PG_DEFINE_TABLE.
 */
#include "bc/cos_data_management_setup.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_COS_DATA_MANAGEMENT_SETUP)
}  // namespace bc2pg
