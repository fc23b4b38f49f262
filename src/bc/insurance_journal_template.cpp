/*
 * Hands the insurance_journal_template list from its header to BC2PG_DEFINE_TABLE.
 */
#include "bc/insurance_journal_template.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_INSURANCE_JOURNAL_TEMPLATE)
}  // namespace bc2pg
