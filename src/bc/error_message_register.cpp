/*
 * Expands the error_message_register field list into its definitions.
 */
#include "bc/error_message_register.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_ERROR_MESSAGE_REGISTER)
}  // namespace bc2pg
