#include "bc/tax_area.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_TAX_AREA)
}  // namespace bc2pg
