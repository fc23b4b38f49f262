/*
 * Instantiates BC2PG_DEFINE_TABLE over the vat_posting_setup column list from its header.
 */
#include "bc/vat_posting_setup.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_VAT_POSTING_SETUP)
}  // namespace bc2pg
