/*
 * Expands the feature_data_update_status table list into its bc2pg definitions.
 */
#include "bc/feature_data_update_status.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_FEATURE_DATA_UPDATE_STATUS)
}  // namespace bc2pg
