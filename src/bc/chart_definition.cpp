#include "bc/chart_definition.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_CHART_DEFINITION)
}  // namespace bc2pg
