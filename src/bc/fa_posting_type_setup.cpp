/*
 * Expands the fa_posting_type_setup table list into its bc2pg definitions.
 */
#include "bc/fa_posting_type_setup.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_FA_POSTING_TYPE_SETUP)
}  // namespace bc2pg
