/*
 * Expands the fa_subclass table list into its bc2pg definitions.
 */
#include "bc/fa_subclass.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_FA_SUBCLASS)
}  // namespace bc2pg
