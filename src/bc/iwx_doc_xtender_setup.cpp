/*
 * Emits the iwx_doc_xtender_setup table's definitions by passing its field list to
 * BC2PG_DEFINE_TABLE.
 */
#include "bc/iwx_doc_xtender_setup.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_IWX_DOC_XTENDER_SETUP)
}  // namespace bc2pg
