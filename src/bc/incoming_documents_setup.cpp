/*
 * Passes the five-field incoming_documents_setup list to BC2PG_DEFINE_TABLE.
 */
#include "bc/incoming_documents_setup.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_INCOMING_DOCUMENTS_SETUP)
}  // namespace bc2pg
