#include "bc/bssi_memtelemetry_state.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_BSSI_MEMTELEMETRY_STATE)
}  // namespace bc2pg
