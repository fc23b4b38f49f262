/*
 * Builds the object_options table's definitions from its header's field list.
 */
#include "bc/object_options.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_OBJECT_OPTIONS)
}  // namespace bc2pg
