// The reservation_entry table (BC table 337): its record Reservation_entry and its copier, staged in
// q.bc_reservation_entry. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// The field list for reservation_entry (table 337) has 45 entries, all passed to F and none to K,
// expanded in the order written. Eight are integer: Entry_no, Transferred_from_entry_no,
// Source_type, Source_prod_order_line, Source_ref_no, Item_ledger_entry_no, Appl_to_item_entry and
// Appl_from_item_entry. Seven quantity-style fields are number, six dates are date_only, five
// flags are boolean and nineteen are text. The pairs Serial_no/New_serial_no, Lot_no/New_lot_no,
// Package_no/New_package_no and Expiration_date/New_expiration_date each share one type token but
// sit apart in the list.
#define BC2PG_TABLE_RESERVATION_ENTRY(TABLE, F, K)                      \
  TABLE(Reservation_entry, reservation_entry, 337, "reservation_entry") \
  F(Entry_no, integer)                                                  \
  F(Item_no, text)                                                      \
  F(Location_code, text)                                                \
  F(Quantity_base, number)                                              \
  F(Reservation_status, text)                                           \
  F(Description, text)                                                  \
  F(Creation_date, date_only)                                           \
  F(Transferred_from_entry_no, integer)                                 \
  F(Source_type, integer)                                               \
  F(Source_subtype, text)                                               \
  F(Source_id, text)                                                    \
  F(Source_batch_name, text)                                            \
  F(Source_prod_order_line, integer)                                    \
  F(Source_ref_no, integer)                                             \
  F(Item_ledger_entry_no, integer)                                      \
  F(Expected_receipt_date, date_only)                                   \
  F(Shipment_date, date_only)                                           \
  F(Serial_no, text)                                                    \
  F(Created_by, text)                                                   \
  F(Changed_by, text)                                                   \
  F(Positive, boolean)                                                  \
  F(Qty_per_unit_of_measure, number)                                    \
  F(Quantity, number)                                                   \
  F(Action_message_adjustment, number)                                  \
  F(Binding, text)                                                      \
  F(Suppressed_action_msg, boolean)                                     \
  F(Planning_flexibility, text)                                         \
  F(Appl_to_item_entry, integer)                                        \
  F(Warranty_date, date_only)                                           \
  F(Expiration_date, date_only)                                         \
  F(Qty_to_handle_base, number)                                         \
  F(Qty_to_invoice_base, number)                                        \
  F(Quantity_invoiced_base, number)                                     \
  F(New_serial_no, text)                                                \
  F(New_lot_no, text)                                                   \
  F(Disallow_cancellation, boolean)                                     \
  F(Lot_no, text)                                                       \
  F(Variant_code, text)                                                 \
  F(Appl_from_item_entry, integer)                                      \
  F(Correction, boolean)                                                \
  F(New_expiration_date, date_only)                                     \
  F(Item_tracking, text)                                                \
  F(Untracked_surplus, boolean)                                         \
  F(Package_no, text)                                                   \
  F(New_package_no, text)

namespace bc2pg {
// Declares the reservation_entry record and copier inside bc2pg. The other tables' .cpp files pair
// this line with a BC2PG_DEFINE_TABLE over the same list macro, reached by including their header,
// so one list drives both expansions.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_RESERVATION_ENTRY)
}  // namespace bc2pg
