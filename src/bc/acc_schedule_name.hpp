// The acc_schedule_name table (BC table 84): its record Acc_schedule_name and its copier, staged in
// q.bc_acc_schedule_name. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_ACC_SCHEDULE_NAME(TABLE, F, K)                     \
  TABLE(Acc_schedule_name, acc_schedule_name, 84, "acc_schedule_name") \
  F(Name, text)                                                        \
  F(Description, text)                                                 \
  F(Default_column_layout, text)                                       \
  F(Analysis_view_name, text)                                          \
  F(Internal_description, text)                                        \
  F(Financial_period_description, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_ACC_SCHEDULE_NAME)
}  // namespace bc2pg
