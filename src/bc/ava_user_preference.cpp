/*
 * Instantiates the ava_user_preference table by passing its field list to BC2PG_DEFINE_TABLE.
 */
#include "bc/ava_user_preference.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_AVA_USER_PREFERENCE)
}  // namespace bc2pg
