/*
 * Runs the approval_entry field list through BC2PG_DEFINE_TABLE in bc2pg.
 */
#include "bc/approval_entry.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_APPROVAL_ENTRY)
}  // namespace bc2pg
