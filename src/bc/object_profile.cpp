/*
 * Builds the object_profile table's definitions from its header's field list.
 */
#include "bc/object_profile.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_OBJECT_PROFILE)
}  // namespace bc2pg
