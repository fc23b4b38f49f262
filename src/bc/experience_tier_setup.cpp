/*
 * Expands the experience_tier_setup field list into its definitions.
 */
#include "bc/experience_tier_setup.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_EXPERIENCE_TIER_SETUP)
}  // namespace bc2pg
