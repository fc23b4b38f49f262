#include "bc/qox_batch.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_QOX_BATCH)
}  // namespace bc2pg
