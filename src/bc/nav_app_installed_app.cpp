/*
 * Builds the nav_app_installed_app definitions from the field list in its header.
 */
#include "bc/nav_app_installed_app.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_NAV_APP_INSTALLED_APP)
}  // namespace bc2pg
