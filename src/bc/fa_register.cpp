/*
 * Expands the fa_register table list into its bc2pg definitions.
 */
#include "bc/fa_register.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_FA_REGISTER)
}  // namespace bc2pg
