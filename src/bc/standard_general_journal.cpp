/*
 * Includes the header first so BC2PG_DEFINE_TABLE sees BC2PG_TABLE_STANDARD_GENERAL_JOURNAL
 * defined.
 */
#include "bc/standard_general_journal.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_STANDARD_GENERAL_JOURNAL)
}  // namespace bc2pg
