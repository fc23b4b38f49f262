/*
 * Hands the gl_item_ledger_relation list from its header to BC2PG_DEFINE_TABLE.
 */
#include "bc/gl_item_ledger_relation.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_GL_ITEM_LEDGER_RELATION)
}  // namespace bc2pg
