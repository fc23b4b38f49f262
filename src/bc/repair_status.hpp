// The repair_status table (BC table 5927): its record Repair_status and its copier, staged in
// q.bc_repair_status. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// The field list for repair_status (table 5927) starts with four text fields: Code, Description,
// Service_order_status and Priority. Fourteen boolean flags follow, all passed to F as name and
// type and visited in the order written, and no entry needs K. On_hold_status_allowed has no
// trailing backslash, so a field appended after it must give that line one, or the new line falls
// outside the macro.
#define BC2PG_TABLE_REPAIR_STATUS(TABLE, F, K)               \
  TABLE(Repair_status, repair_status, 5927, "repair_status") \
  F(Code, text)                                              \
  F(Description, text)                                       \
  F(Service_order_status, text)                              \
  F(Priority, text)                                          \
  F(Initial, boolean)                                        \
  F(Partly_serviced, boolean)                                \
  F(In_process, boolean)                                     \
  F(Finished, boolean)                                       \
  F(Referred, boolean)                                       \
  F(Spare_part_ordered, boolean)                             \
  F(Spare_part_received, boolean)                            \
  F(Waiting_for_customer, boolean)                           \
  F(Quote_finished, boolean)                                 \
  F(Posting_allowed, boolean)                                \
  F(Pending_status_allowed, boolean)                         \
  F(In_process_status_allowed, boolean)                      \
  F(Finished_status_allowed, boolean)                        \
  F(On_hold_status_allowed, boolean)

namespace bc2pg {
// Expands the repair_status declarations inside bc2pg.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_REPAIR_STATUS)
}  // namespace bc2pg
