/*
 * Defines the purch_cr_memo_entity_buffer table by expanding BC2PG_DEFINE_TABLE over its header's
 * list.
 */
#include "bc/purch_cr_memo_entity_buffer.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_PURCH_CR_MEMO_ENTITY_BUFFER)
}  // namespace bc2pg
