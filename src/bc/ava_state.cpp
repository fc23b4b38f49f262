#include "bc/ava_state.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_AVA_STATE)
}  // namespace bc2pg
