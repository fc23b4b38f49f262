/*
 * Instantiates BC2PG_DEFINE_TABLE over the user_personalization column list from its header.
 */
#include "bc/user_personalization.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_USER_PERSONALIZATION)
}  // namespace bc2pg
