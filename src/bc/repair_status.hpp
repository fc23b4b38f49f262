// The repair_status table (BC table 5927): its record Repair_status and its copier, staged in
// q.bc_repair_status. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_REPAIR_STATUS(TABLE, F, K)               \
  TABLE(Repair_status, repair_status, 5927, "repair_status") \
  F(Code, Text)                                              \
  F(Description, Text)                                       \
  F(Service_order_status, Text)                              \
  F(Priority, Text)                                          \
  F(Initial, Boolean)                                        \
  F(Partly_serviced, Boolean)                                \
  F(In_process, Boolean)                                     \
  F(Finished, Boolean)                                       \
  F(Referred, Boolean)                                       \
  F(Spare_part_ordered, Boolean)                             \
  F(Spare_part_received, Boolean)                            \
  F(Waiting_for_customer, Boolean)                           \
  F(Quote_finished, Boolean)                                 \
  F(Posting_allowed, Boolean)                                \
  F(Pending_status_allowed, Boolean)                         \
  F(In_process_status_allowed, Boolean)                      \
  F(Finished_status_allowed, Boolean)                        \
  F(On_hold_status_allowed, Boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_REPAIR_STATUS)
}  // namespace bc2pg
