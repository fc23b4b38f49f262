/*
 * Applies BC2PG_DEFINE_TABLE to the vyt_salesand_shipping list from its header.
 */
#include "bc/vyt_salesand_shipping.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_VYT_SALESAND_SHIPPING)
}  // namespace bc2pg
