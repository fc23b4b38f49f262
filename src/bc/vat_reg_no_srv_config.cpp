/*
 * Instantiates BC2PG_DEFINE_TABLE over the vat_reg_no_srv_config column list, including its K
 * entry.
 */
#include "bc/vat_reg_no_srv_config.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_VAT_REG_NO_SRV_CONFIG)
}  // namespace bc2pg
