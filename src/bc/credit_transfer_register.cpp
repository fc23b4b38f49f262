/*
 * Expands the credit_transfer_register field list from its header through BC2PG_DEFINE_TABLE.
 */
#include "bc/credit_transfer_register.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_CREDIT_TRANSFER_REGISTER)
}  // namespace bc2pg
