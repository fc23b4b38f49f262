/*
 * Expands restricted_record's field list into definitions through BC2PG_DEFINE_TABLE.
 */
#include "bc/restricted_record.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_RESTRICTED_RECORD)
}  // namespace bc2pg
