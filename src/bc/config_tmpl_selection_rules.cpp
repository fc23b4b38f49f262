/*
 * Expands the config_tmpl_selection_rules field list from its header into definitions.
 */
#include "bc/config_tmpl_selection_rules.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_CONFIG_TMPL_SELECTION_RULES)
}  // namespace bc2pg
