/*
 * Defines the copy_item_parameters table by expanding the field list from its header.
 */
#include "bc/copy_item_parameters.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_COPY_ITEM_PARAMETERS)
}  // namespace bc2pg
