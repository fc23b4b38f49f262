/*
 * Instantiates BC2PG_DEFINE_TABLE over the value_entry column list from its header.
 */
#include "bc/value_entry.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_VALUE_ENTRY)
}  // namespace bc2pg
