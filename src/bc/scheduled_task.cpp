/*
 * Includes the header first so BC2PG_TABLE_SCHEDULED_TASK exists before BC2PG_DEFINE_TABLE expands
 * it in bc2pg.
 */
#include "bc/scheduled_task.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_SCHEDULED_TASK)
}  // namespace bc2pg
