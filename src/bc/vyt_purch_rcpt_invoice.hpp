// The vyt_purch_rcpt_invoice table (BC table 51001): its record Vyt_purch_rcpt_invoice and its copier, staged
// in q.bc_vyt_purch_rcpt_invoice. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Twenty-five F entries and no K. The first 19 are the first 19 fields of
// BC2PG_TABLE_VYT_POSTED_PURCH_RCPT_INVOICE, in the same order. The last six, from Windrow to
// Dimension3_code, also appear in that list, which adds its invoice, freight and extra dimension
// fields around them. Date and Time stay separate Date_only and Time_only fields. Because the
// lists are separate macros, a field added to one is not carried to the other.
#define BC2PG_TABLE_VYT_PURCH_RCPT_INVOICE(TABLE, F, K)                                  \
  TABLE(Vyt_purch_rcpt_invoice, vyt_purch_rcpt_invoice, 51001, "vyt_purch_rcpt_invoice") \
  F(Truck_no, Text)                                                                      \
  F(Date, Date_only)                                                                     \
  F(Time, Time_only)                                                                     \
  F(Item_no, Text)                                                                       \
  F(Item_description, Text)                                                              \
  F(Unitof_measure, Text)                                                                \
  F(Quantity, Number)                                                                    \
  F(Vendor, Text)                                                                        \
  F(Vendor_name, Text)                                                                   \
  F(Customer, Text)                                                                      \
  F(Customer_name, Text)                                                                 \
  F(Ticket_no, Text)                                                                     \
  F(Location, Text)                                                                      \
  F(Tipping_fee, Number)                                                                 \
  F(Ship_to_address, Text)                                                               \
  F(Generator, Text)                                                                     \
  F(Global_dimension1_code, Text)                                                        \
  F(Line_no, Integer)                                                                    \
  F(Global_dimension2_code, Text)                                                        \
  F(Windrow, Integer)                                                                    \
  F(Generator_lookup, Text)                                                              \
  F(Created_by_user_id, Text)                                                            \
  F(Time_export, Text)                                                                   \
  F(Dimension_set_id, Integer)                                                           \
  F(Dimension3_code, Text)

namespace bc2pg {
// This declares the record and copier from this list. Here the quoted name in TABLE equals the
// snake-case name, unlike the archives table, whose quoted name is cut to 30 characters.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_VYT_PURCH_RCPT_INVOICE)
}  // namespace bc2pg
