/*
 * Hands the incoming_document field list from its header to BC2PG_DEFINE_TABLE.
 */
#include "bc/incoming_document.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_INCOMING_DOCUMENT)
}  // namespace bc2pg
