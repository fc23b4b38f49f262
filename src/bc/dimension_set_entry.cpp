/*
 * Expands the dimension_set_entry field listing through BC2PG_DEFINE_TABLE in this translation
 * unit.
 */
#include "bc/dimension_set_entry.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_DIMENSION_SET_ENTRY)
}  // namespace bc2pg
