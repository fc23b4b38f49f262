/*
 * Builds the tax_jurisdiction record and copier that its header declares.
 */
#include "bc/tax_jurisdiction.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_TAX_JURISDICTION)
}  // namespace bc2pg
