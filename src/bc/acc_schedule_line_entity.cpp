/*
 * Expands the acc_schedule_line_entity table list into its definitions here.
 */
#include "bc/acc_schedule_line_entity.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_ACC_SCHEDULE_LINE_ENTITY)
}  // namespace bc2pg
