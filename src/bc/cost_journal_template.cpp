/*
 * Hands the cost_journal_template field list from its header to BC2PG_DEFINE_TABLE.
 */
#include "bc/cost_journal_template.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_COST_JOURNAL_TEMPLATE)
}  // namespace bc2pg
