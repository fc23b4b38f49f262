// The item_tracking_code table (BC table 6502): its record Item_tracking_code and its copier, staged in
// q.bc_item_tracking_code. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Apart from Code, Description and Warranty_date_formula, which are text, every field is boolean.
// The flags come in three runs of 17 names each, prefixed Sn_, Lot_ and Package_. The Sn_ and Lot_
// runs are each followed by a Create_..._on_posting flag; the Package_ run has none. The names do
// not follow one pattern across the runs, for example Package_purch_outb_tracking beside
// Package_purchase_inb_tracking, and Package_assembly_out_tracking beside
// Package_assembly_inb_tracking. Match a flag by its exact name rather than one built from another
// run.
#define BC2PG_TABLE_ITEM_TRACKING_CODE(TABLE, F, K)                         \
  TABLE(Item_tracking_code, item_tracking_code, 6502, "item_tracking_code") \
  F(Code, text)                                                             \
  F(Description, text)                                                      \
  F(Warranty_date_formula, text)                                            \
  F(Man_warranty_date_entry_reqd, boolean)                                  \
  F(Man_expir_date_entry_reqd, boolean)                                     \
  F(Strict_expiration_posting, boolean)                                     \
  F(Use_expiration_dates, boolean)                                          \
  F(Sn_specific_tracking, boolean)                                          \
  F(Sn_info_inbound_must_exist, boolean)                                    \
  F(Sn_info_outbound_must_exist, boolean)                                   \
  F(Sn_warehouse_tracking, boolean)                                         \
  F(Sn_purchase_inbound_tracking, boolean)                                  \
  F(Sn_purchase_outbound_tracking, boolean)                                 \
  F(Sn_sales_inbound_tracking, boolean)                                     \
  F(Sn_sales_outbound_tracking, boolean)                                    \
  F(Sn_pos_adjmt_inb_tracking, boolean)                                     \
  F(Sn_pos_adjmt_outb_tracking, boolean)                                    \
  F(Sn_neg_adjmt_inb_tracking, boolean)                                     \
  F(Sn_neg_adjmt_outb_tracking, boolean)                                    \
  F(Sn_transfer_tracking, boolean)                                          \
  F(Sn_manuf_inbound_tracking, boolean)                                     \
  F(Sn_manuf_outbound_tracking, boolean)                                    \
  F(Sn_assembly_inbound_tracking, boolean)                                  \
  F(Sn_assembly_outbound_tracking, boolean)                                 \
  F(Create_sn_info_on_posting, boolean)                                     \
  F(Lot_specific_tracking, boolean)                                         \
  F(Lot_info_inbound_must_exist, boolean)                                   \
  F(Lot_info_outbound_must_exist, boolean)                                  \
  F(Lot_warehouse_tracking, boolean)                                        \
  F(Lot_purchase_inbound_tracking, boolean)                                 \
  F(Lot_purchase_outbound_tracking, boolean)                                \
  F(Lot_sales_inbound_tracking, boolean)                                    \
  F(Lot_sales_outbound_tracking, boolean)                                   \
  F(Lot_pos_adjmt_inb_tracking, boolean)                                    \
  F(Lot_pos_adjmt_outb_tracking, boolean)                                   \
  F(Lot_neg_adjmt_inb_tracking, boolean)                                    \
  F(Lot_neg_adjmt_outb_tracking, boolean)                                   \
  F(Lot_transfer_tracking, boolean)                                         \
  F(Lot_manuf_inbound_tracking, boolean)                                    \
  F(Lot_manuf_outbound_tracking, boolean)                                   \
  F(Lot_assembly_inbound_tracking, boolean)                                 \
  F(Lot_assembly_outbound_tracking, boolean)                                \
  F(Create_lot_no_info_on_posting, boolean)                                 \
  F(Package_specific_tracking, boolean)                                     \
  F(Package_warehouse_tracking, boolean)                                    \
  F(Package_info_inb_must_exist, boolean)                                   \
  F(Package_info_outb_must_exist, boolean)                                  \
  F(Package_purchase_inb_tracking, boolean)                                 \
  F(Package_purch_outb_tracking, boolean)                                   \
  F(Package_sales_inbound_tracking, boolean)                                \
  F(Package_sales_outb_tracking, boolean)                                   \
  F(Package_pos_inb_tracking, boolean)                                      \
  F(Package_pos_outb_tracking, boolean)                                     \
  F(Package_neg_inb_tracking, boolean)                                      \
  F(Package_neg_outb_tracking, boolean)                                     \
  F(Package_transfer_tracking, boolean)                                     \
  F(Package_manuf_inb_tracking, boolean)                                    \
  F(Package_manuf_outb_tracking, boolean)                                   \
  F(Package_assembly_inb_tracking, boolean)                                 \
  F(Package_assembly_out_tracking, boolean)

namespace bc2pg {
// Expands the list into declarations inside bc2pg. item_tracking_code.cpp passes the same list to
// BC2PG_DEFINE_TABLE, so a flag added, removed or renamed above changes both sides together.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_ITEM_TRACKING_CODE)
}  // namespace bc2pg
