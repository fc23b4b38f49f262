// The nav_app_installed_app table (BC table 2000000153): its record Nav_app_installed_app and its copier,
// staged in q.bc_nav_app_installed_app. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_NAV_APP_INSTALLED_APP(TABLE, F, K)                                     \
  TABLE(Nav_app_installed_app, nav_app_installed_app, 2000000153, "nav_app_installed_app") \
  F(App_id, Text)                                                                          \
  F(Package_id, Text)                                                                      \
  F(Name, Text)                                                                            \
  F(Publisher, Text)                                                                       \
  F(Version_major, Integer)                                                                \
  F(Version_minor, Integer)                                                                \
  F(Version_build, Integer)                                                                \
  F(Version_revision, Integer)                                                             \
  F(Compatibility_major, Integer)                                                          \
  F(Compatibility_minor, Integer)                                                          \
  F(Compatibility_build, Integer)                                                          \
  F(Compatibility_revision, Integer)                                                       \
  F(Content_hash, Text)                                                                    \
  F(Hash_algorithm, Integer)                                                               \
  F(Extension_type, Integer)                                                               \
  F(Published_as, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_NAV_APP_INSTALLED_APP)
}  // namespace bc2pg
