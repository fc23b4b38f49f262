/*
 * Turns the positive_pay_entry field list from its header into definitions.
 */
#include "bc/positive_pay_entry.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_POSITIVE_PAY_ENTRY)
}  // namespace bc2pg
