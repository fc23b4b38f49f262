/*
 * Turns the posted_approval_entry field list from its header into definitions.
 */
#include "bc/posted_approval_entry.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_POSTED_APPROVAL_ENTRY)
}  // namespace bc2pg
