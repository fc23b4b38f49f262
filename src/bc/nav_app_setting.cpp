/*
 * Builds the nav_app_setting table's definitions from its header's field list.
 */
#include "bc/nav_app_setting.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_NAV_APP_SETTING)
}  // namespace bc2pg
