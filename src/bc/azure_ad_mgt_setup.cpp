/*
 * Instantiates the azure_ad_mgt_setup table by passing its field list to BC2PG_DEFINE_TABLE.
 */
#include "bc/azure_ad_mgt_setup.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_AZURE_AD_MGT_SETUP)
}  // namespace bc2pg
