// The warehouse_setup table (BC table 5769): its record Warehouse_setup and its copier, staged in
// q.bc_warehouse_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_WAREHOUSE_SETUP(TABLE, F, K)                   \
  TABLE(Warehouse_setup, warehouse_setup, 5769, "warehouse_setup") \
  F(Primary_key, Text)                                             \
  F(Whse_receipt_nos, Text)                                        \
  F(Whse_put_away_nos, Text)                                       \
  F(Whse_pick_nos, Text)                                           \
  F(Whse_ship_nos, Text)                                           \
  F(Registered_whse_pick_nos, Text)                                \
  F(Registered_whse_put_away_nos, Text)                            \
  F(Require_receive, Boolean)                                      \
  F(Require_put_away, Boolean)                                     \
  F(Require_pick, Boolean)                                         \
  F(Require_shipment, Boolean)                                     \
  F(Last_whse_posting_ref_no, Integer)                             \
  F(Receipt_posting_policy, Text)                                  \
  F(Shipment_posting_policy, Text)                                 \
  F(Last_whse_posting_ref_seq, Text)                               \
  F(Copy_item_descr_to_entries, Boolean)                           \
  F(Posted_whse_receipt_nos, Text)                                 \
  F(Posted_whse_shipment_nos, Text)                                \
  F(Whse_internal_put_away_nos, Text)                              \
  F(Whse_internal_pick_nos, Text)                                  \
  F(Whse_movement_nos, Text)                                       \
  F(Registered_whse_movement_nos, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_WAREHOUSE_SETUP)
}  // namespace bc2pg
