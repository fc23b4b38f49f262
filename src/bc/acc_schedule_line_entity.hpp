// The acc_schedule_line_entity table (BC table 5503): its record Acc_schedule_line_entity and its copier,
// staged in q.bc_acc_schedule_line_entity. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_ACC_SCHEDULE_LINE_ENTITY(TABLE, F, K)                                     \
  TABLE(Acc_schedule_line_entity, acc_schedule_line_entity, 5503, "acc_schedule_line_entity") \
  F(Line_no, integer)                                                                         \
  F(Description, text)                                                                        \
  F(Net_change, number)                                                                       \
  F(Date_filter, date_only)                                                                   \
  F(Line_type, text)                                                                          \
  F(Indentation, integer)                                                                     \
  F(Id, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_ACC_SCHEDULE_LINE_ENTITY)
}  // namespace bc2pg
