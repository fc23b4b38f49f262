// The warehouse_setup table (BC table 5769): its record Warehouse_setup and its copier, staged in
// q.bc_warehouse_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Twenty-two F entries and no K. The twelve *_nos fields and Primary_key are text. The four
// Require_ fields and Copy_item_descr_to_entries are boolean. Last_whse_posting_ref_no is the only
// integer, while the neighbouring Last_whse_posting_ref_seq and both posting-policy fields are
// typed text. Entries expand in the listed order.
#define BC2PG_TABLE_WAREHOUSE_SETUP(TABLE, F, K)                   \
  TABLE(Warehouse_setup, warehouse_setup, 5769, "warehouse_setup") \
  F(Primary_key, text)                                             \
  F(Whse_receipt_nos, text)                                        \
  F(Whse_put_away_nos, text)                                       \
  F(Whse_pick_nos, text)                                           \
  F(Whse_ship_nos, text)                                           \
  F(Registered_whse_pick_nos, text)                                \
  F(Registered_whse_put_away_nos, text)                            \
  F(Require_receive, boolean)                                      \
  F(Require_put_away, boolean)                                     \
  F(Require_pick, boolean)                                         \
  F(Require_shipment, boolean)                                     \
  F(Last_whse_posting_ref_no, integer)                             \
  F(Receipt_posting_policy, text)                                  \
  F(Shipment_posting_policy, text)                                 \
  F(Last_whse_posting_ref_seq, text)                               \
  F(Copy_item_descr_to_entries, boolean)                           \
  F(Posted_whse_receipt_nos, text)                                 \
  F(Posted_whse_shipment_nos, text)                                \
  F(Whse_internal_put_away_nos, text)                              \
  F(Whse_internal_pick_nos, text)                                  \
  F(Whse_movement_nos, text)                                       \
  F(Registered_whse_movement_nos, text)

namespace bc2pg {
// This declares Warehouse_setup's record and copier from the list. warehouse_setup.cpp defines
// them from the same macro, so edits above reach both.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_WAREHOUSE_SETUP)
}  // namespace bc2pg
