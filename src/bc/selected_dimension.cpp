/*
 * Includes the header first so BC2PG_TABLE_SELECTED_DIMENSION is defined before BC2PG_DEFINE_TABLE
 * expands it.
 */
#include "bc/selected_dimension.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_SELECTED_DIMENSION)
}  // namespace bc2pg
