/*
 * Runs BC2PG_DEFINE_TABLE over the qox_config_dim_change_table list declared in its header.
 */
#include "bc/qox_config_dim_change_table.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_QOX_CONFIG_DIM_CHANGE_TABLE)
}  // namespace bc2pg
