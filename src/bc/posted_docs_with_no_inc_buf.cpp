/*
 * Turns the posted_docs_with_no_inc_buf field list from its header into definitions.
 */
#include "bc/posted_docs_with_no_inc_buf.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_POSTED_DOCS_WITH_NO_INC_BUF)
}  // namespace bc2pg
