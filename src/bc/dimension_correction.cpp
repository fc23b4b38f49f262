/*
 * Expands the dimension_correction field listing through BC2PG_DEFINE_TABLE in this translation
 * unit.
 */
#include "bc/dimension_correction.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_DIMENSION_CORRECTION)
}  // namespace bc2pg
