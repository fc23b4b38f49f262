/*
 * Defines the manufacturing_cue table by expanding its list with BC2PG_DEFINE_TABLE inside bc2pg.
 */
#include "bc/manufacturing_cue.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_MANUFACTURING_CUE)
}  // namespace bc2pg
