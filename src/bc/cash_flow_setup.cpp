#include "bc/cash_flow_setup.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_CASH_FLOW_SETUP)
}  // namespace bc2pg
