/*
 * Instantiates BC2PG_DEFINE_TABLE for qox_batch_row with the same list its header declares.
 */
#include "bc/qox_batch_row.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_QOX_BATCH_ROW)
}  // namespace bc2pg
