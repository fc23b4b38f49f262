/*
 * Builds the notification_schedule definitions from the field list in its header.
 */
#include "bc/notification_schedule.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_NOTIFICATION_SCHEDULE)
}  // namespace bc2pg
