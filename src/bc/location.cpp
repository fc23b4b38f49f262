#include "bc/location.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_LOCATION)
}  // namespace bc2pg
