#include "bc/no_series.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_NO_SERIES)
}  // namespace bc2pg
