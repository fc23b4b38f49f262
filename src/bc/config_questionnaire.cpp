/*
 * Expands the config_questionnaire field list through BC2PG_DEFINE_TABLE in bc2pg.
 */
#include "bc/config_questionnaire.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_CONFIG_QUESTIONNAIRE)
}  // namespace bc2pg
