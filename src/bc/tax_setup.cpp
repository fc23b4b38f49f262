#include "bc/tax_setup.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_TAX_SETUP)
}  // namespace bc2pg
