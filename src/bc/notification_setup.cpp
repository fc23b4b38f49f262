/*
 * Builds the notification_setup table's definitions from its header's field list.
 */
#include "bc/notification_setup.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_NOTIFICATION_SETUP)
}  // namespace bc2pg
