// The nav_app_installed_app table (BC table 2000000153): its record Nav_app_installed_app and its copier,
// staged in q.bc_nav_app_installed_app. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for the table, passed around by name and expanded by whichever macro supplies TABLE,
// F and K. TABLE takes the record name, the lower-case name, BC table number 2000000153 and the
// quoted name, and each F takes a field and a type token. K goes unused here, yet must stay a
// parameter because the list is defined with three. Entries expand in the order written, so the
// eight version and compatibility integers reach F as major, minor, build, revision twice over.
#define BC2PG_TABLE_NAV_APP_INSTALLED_APP(TABLE, F, K)                                     \
  TABLE(Nav_app_installed_app, nav_app_installed_app, 2000000153, "nav_app_installed_app") \
  F(App_id, text)                                                                          \
  F(Package_id, text)                                                                      \
  F(Name, text)                                                                            \
  F(Publisher, text)                                                                       \
  F(Version_major, integer)                                                                \
  F(Version_minor, integer)                                                                \
  F(Version_build, integer)                                                                \
  F(Version_revision, integer)                                                             \
  F(Compatibility_major, integer)                                                          \
  F(Compatibility_minor, integer)                                                          \
  F(Compatibility_build, integer)                                                          \
  F(Compatibility_revision, integer)                                                       \
  F(Content_hash, text)                                                                    \
  F(Hash_algorithm, integer)                                                               \
  F(Extension_type, integer)                                                               \
  F(Published_as, text)

namespace bc2pg {
// The list's name is passed without parentheses, so it is not expanded at this point;
// BC2PG_DECLARE_TABLE can then apply it to its own TABLE, F and K inside namespace bc2pg.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_NAV_APP_INSTALLED_APP)
}  // namespace bc2pg
