/*
 * Expands the config_question field list through BC2PG_DEFINE_TABLE in bc2pg.
 */
#include "bc/config_question.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_CONFIG_QUESTION)
}  // namespace bc2pg
