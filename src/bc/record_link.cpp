/*
 * Expands record_link's header field list into its table definitions here.
 */
#include "bc/record_link.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_RECORD_LINK)
}  // namespace bc2pg
