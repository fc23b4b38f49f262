/*
 * Pulls in the field list, then hands it to BC2PG_DEFINE_TABLE inside bc2pg.
 */
#include "bc/sent_notification_entry.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_SENT_NOTIFICATION_ENTRY)
}  // namespace bc2pg
