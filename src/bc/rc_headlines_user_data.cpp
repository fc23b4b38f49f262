/*
 * Instantiates rc_headlines_user_data definitions from the field list its header declares.
 */
#include "bc/rc_headlines_user_data.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_RC_HEADLINES_USER_DATA)
}  // namespace bc2pg
