/*
 * Feeds the vyt_sales_and_shipping_setup field list to BC2PG_DEFINE_TABLE.
 */
#include "bc/vyt_sales_and_shipping_setup.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_VYT_SALES_AND_SHIPPING_SETUP)
}  // namespace bc2pg
