/*
 * Defines the posted_gen_journal_line table by expanding BC2PG_DEFINE_TABLE over its header's
 * list.
 */
#include "bc/posted_gen_journal_line.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_POSTED_GEN_JOURNAL_LINE)
}  // namespace bc2pg
