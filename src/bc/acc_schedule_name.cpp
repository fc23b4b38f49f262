/*
 * Expands the acc_schedule_name table list into its definitions here.
 */
#include "bc/acc_schedule_name.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_ACC_SCHEDULE_NAME)
}  // namespace bc2pg
