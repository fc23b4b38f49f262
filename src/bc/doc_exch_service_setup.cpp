/*
 * Expands the doc_exch_service_setup field list into its definitions.
 */
#include "bc/doc_exch_service_setup.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_DOC_EXCH_SERVICE_SETUP)
}  // namespace bc2pg
