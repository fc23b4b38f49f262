/*
 * Expands the fa_matrix_posting_type table list into its bc2pg definitions.
 */
#include "bc/fa_matrix_posting_type.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_FA_MATRIX_POSTING_TYPE)
}  // namespace bc2pg
