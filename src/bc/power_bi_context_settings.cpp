/*
 * Defines the power_bi_context_settings table from the field list its header declares.
 */
#include "bc/power_bi_context_settings.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_POWER_BI_CONTEXT_SETTINGS)
}  // namespace bc2pg
