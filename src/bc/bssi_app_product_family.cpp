/*
 * Expands the bssi_app_product_family list from its header into definitions inside bc2pg.
 */
#include "bc/bssi_app_product_family.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_BSSI_APP_PRODUCT_FAMILY)
}  // namespace bc2pg
