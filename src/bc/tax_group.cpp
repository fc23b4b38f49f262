#include "bc/tax_group.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_TAX_GROUP)
}  // namespace bc2pg
