/*
 * Includes the header so BC2PG_DEFINE_TABLE below can expand its config_table_processing_rule
 * field list.
 */
#include "bc/config_table_processing_rule.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_CONFIG_TABLE_PROCESSING_RULE)
}  // namespace bc2pg
