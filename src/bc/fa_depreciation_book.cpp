/*
 * Expands the fa_depreciation_book field list into its definitions.
 */
#include "bc/fa_depreciation_book.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_FA_DEPRECIATION_BOOK)
}  // namespace bc2pg
