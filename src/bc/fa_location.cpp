/*
 * Expands the fa_location table list into its bc2pg definitions.
 */
#include "bc/fa_location.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_FA_LOCATION)
}  // namespace bc2pg
