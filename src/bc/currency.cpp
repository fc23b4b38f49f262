#include "bc/currency.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_CURRENCY)
}  // namespace bc2pg
