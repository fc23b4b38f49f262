#include "bc/tax_detail.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_TAX_DETAIL)
}  // namespace bc2pg
