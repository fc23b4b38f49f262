/*
 * Runs the config_question_area list through BC2PG_DEFINE_TABLE inside bc2pg.
 */
#include "bc/config_question_area.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_CONFIG_QUESTION_AREA)
}  // namespace bc2pg
