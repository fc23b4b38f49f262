/*
 * Builds the standard_purchase_code record and copier that its header declares.
 */
#include "bc/standard_purchase_code.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_STANDARD_PURCHASE_CODE)
}  // namespace bc2pg
