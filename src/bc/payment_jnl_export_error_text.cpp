/*
 * Turns the payment_jnl_export_error_text field list from its header into definitions.
 */
#include "bc/payment_jnl_export_error_text.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_PAYMENT_JNL_EXPORT_ERROR_TEXT)
}  // namespace bc2pg
