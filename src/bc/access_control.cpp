/*
 * Expands the access_control table list into its definitions here.
 */
#include "bc/access_control.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_ACCESS_CONTROL)
}  // namespace bc2pg
