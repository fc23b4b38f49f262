// The ava_subscription table (BC table 70004822): its record Ava_subscription and its copier, staged in
// q.bc_ava_subscription. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_AVA_SUBSCRIPTION(TABLE, F, K)                         \
  TABLE(Ava_subscription, ava_subscription, 70004822, "ava_subscription") \
  F(Sr_no, integer)                                                       \
  F(Id, integer)                                                          \
  F(Description, text)                                                    \
  F(Effective_date, date_only)                                            \
  F(End_date, date_only)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_AVA_SUBSCRIPTION)
}  // namespace bc2pg
