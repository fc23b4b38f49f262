/*
 * Emits the iwx_reg_registration_header table's definitions from its field list.
 */
#include "bc/iwx_reg_registration_header.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_IWX_REG_REGISTRATION_HEADER)
}  // namespace bc2pg
