/*
 * Expands the dim_value_per_account field listing through BC2PG_DEFINE_TABLE in this translation
 * unit.
 */
#include "bc/dim_value_per_account.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_DIM_VALUE_PER_ACCOUNT)
}  // namespace bc2pg
