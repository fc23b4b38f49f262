#include "bc/cost_type.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_COST_TYPE)
}  // namespace bc2pg
