/*
 * Feeds the qox_change_table_profile field list to BC2PG_DEFINE_TABLE, matching the header's
 * declaration.
 */
#include "bc/qox_change_table_profile.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_QOX_CHANGE_TABLE_PROFILE)
}  // namespace bc2pg
