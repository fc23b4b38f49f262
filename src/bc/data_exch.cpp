#include "bc/data_exch.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_DATA_EXCH)
}  // namespace bc2pg
