#include "bc/swift_code.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_SWIFT_CODE)
}  // namespace bc2pg
