/*
 * Expands the fa_date_type field list into its definitions.
 */
#include "bc/fa_date_type.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_FA_DATE_TYPE)
}  // namespace bc2pg
