/*
 * Expands the word_template field list through BC2PG_DEFINE_TABLE inside bc2pg.
 */
#include "bc/word_template.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_WORD_TEMPLATE)
}  // namespace bc2pg
