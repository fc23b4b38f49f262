/*
 * Builds the my_notifications table's definitions from its header's field list.
 */
#include "bc/my_notifications.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_MY_NOTIFICATIONS)
}  // namespace bc2pg
