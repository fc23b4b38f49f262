/*
 * Hands the base_calendar field list to BC2PG_DEFINE_TABLE inside bc2pg.
 */
#include "bc/base_calendar.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_BASE_CALENDAR)
}  // namespace bc2pg
