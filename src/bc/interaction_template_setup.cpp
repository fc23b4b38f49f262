/*
 * Expands the all-text interaction_template_setup list through BC2PG_DEFINE_TABLE.
 */
#include "bc/interaction_template_setup.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_INTERACTION_TEMPLATE_SETUP)
}  // namespace bc2pg
