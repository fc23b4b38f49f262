// The reservation_entry table (BC table 337): its record Reservation_entry and its copier, staged in
// q.bc_reservation_entry. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_RESERVATION_ENTRY(TABLE, F, K)                      \
  TABLE(Reservation_entry, reservation_entry, 337, "reservation_entry") \
  F(Entry_no, Integer)                                                  \
  F(Item_no, Text)                                                      \
  F(Location_code, Text)                                                \
  F(Quantity_base, Number)                                              \
  F(Reservation_status, Text)                                           \
  F(Description, Text)                                                  \
  F(Creation_date, Date_only)                                           \
  F(Transferred_from_entry_no, Integer)                                 \
  F(Source_type, Integer)                                               \
  F(Source_subtype, Text)                                               \
  F(Source_id, Text)                                                    \
  F(Source_batch_name, Text)                                            \
  F(Source_prod_order_line, Integer)                                    \
  F(Source_ref_no, Integer)                                             \
  F(Item_ledger_entry_no, Integer)                                      \
  F(Expected_receipt_date, Date_only)                                   \
  F(Shipment_date, Date_only)                                           \
  F(Serial_no, Text)                                                    \
  F(Created_by, Text)                                                   \
  F(Changed_by, Text)                                                   \
  F(Positive, Boolean)                                                  \
  F(Qty_per_unit_of_measure, Number)                                    \
  F(Quantity, Number)                                                   \
  F(Action_message_adjustment, Number)                                  \
  F(Binding, Text)                                                      \
  F(Suppressed_action_msg, Boolean)                                     \
  F(Planning_flexibility, Text)                                         \
  F(Appl_to_item_entry, Integer)                                        \
  F(Warranty_date, Date_only)                                           \
  F(Expiration_date, Date_only)                                         \
  F(Qty_to_handle_base, Number)                                         \
  F(Qty_to_invoice_base, Number)                                        \
  F(Quantity_invoiced_base, Number)                                     \
  F(New_serial_no, Text)                                                \
  F(New_lot_no, Text)                                                   \
  F(Disallow_cancellation, Boolean)                                     \
  F(Lot_no, Text)                                                       \
  F(Variant_code, Text)                                                 \
  F(Appl_from_item_entry, Integer)                                      \
  F(Correction, Boolean)                                                \
  F(New_expiration_date, Date_only)                                     \
  F(Item_tracking, Text)                                                \
  F(Untracked_surplus, Boolean)                                         \
  F(Package_no, Text)                                                   \
  F(New_package_no, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_RESERVATION_ENTRY)
}  // namespace bc2pg
