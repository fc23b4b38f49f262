// The base_calendar table (BC table 7600): its record Base_calendar and its copier, staged in
// q.bc_base_calendar. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_BASE_CALENDAR(TABLE, F, K)               \
  TABLE(Base_calendar, base_calendar, 7600, "base_calendar") \
  F(Code, text)                                              \
  F(Name, text)                                              \
  F(Customized_changes_exist, boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BASE_CALENDAR)
}  // namespace bc2pg
