// The nav_app_setting table (BC table 2000000201): its record Nav_app_setting and its copier, staged in
// q.bc_nav_app_setting. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_NAV_APP_SETTING(TABLE, F, K)                         \
  TABLE(Nav_app_setting, nav_app_setting, 2000000201, "nav_app_setting") \
  F(App_id, text)                                                        \
  F(Allow_http_client_requests, boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_NAV_APP_SETTING)
}  // namespace bc2pg
