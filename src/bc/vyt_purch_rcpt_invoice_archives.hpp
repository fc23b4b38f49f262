// The vyt_purch_rcpt_invoice_archives table (BC table 51006): its record Vyt_purch_rcpt_invoice_archives and
// its copier, staged in q.bc_vyt_purch_rcpt_invoice_archives. Declared once here; copier/table.hpp builds the
// rest.
#pragma once

#include "copier/table.hpp"

// Thirty-eight entries, matching BC2PG_TABLE_VYT_POSTED_PURCH_RCPT_INVOICE in name and order
// except that Generator is absent. Global_dimension1_code therefore follows Ship_to_address
// directly, and every later field sits one place earlier than in that list. The quoted table name
// "vyt_purch_rcpt_invoice_archive" has 30 characters, one fewer than the 31-character snake-case
// name. The K entry likewise carries a 30-character string for the 34-character field
// Posted_freight_purchase_invoice_no.
#define BC2PG_TABLE_VYT_PURCH_RCPT_INVOICE_ARCHIVES(TABLE, F, K)                 \
  TABLE(Vyt_purch_rcpt_invoice_archives, vyt_purch_rcpt_invoice_archives, 51006, \
        "vyt_purch_rcpt_invoice_archive")                                        \
  F(Truck_no, Text)                                                              \
  F(Date, Date_only)                                                             \
  F(Time, Time_only)                                                             \
  F(Item_no, Text)                                                               \
  F(Item_description, Text)                                                      \
  F(Unitof_measure, Text)                                                        \
  F(Quantity, Number)                                                            \
  F(Vendor, Text)                                                                \
  F(Vendor_name, Text)                                                           \
  F(Customer, Text)                                                              \
  F(Customer_name, Text)                                                         \
  F(Ticket_no, Text)                                                             \
  F(Location, Text)                                                              \
  F(Tipping_fee, Number)                                                         \
  F(Ship_to_address, Text)                                                       \
  F(Global_dimension1_code, Text)                                                \
  F(Line_no, Integer)                                                            \
  F(Global_dimension2_code, Text)                                                \
  F(Sales_invoice_no, Text)                                                      \
  F(Posted_sales_invoice_no, Text)                                               \
  F(Freight_amount, Number)                                                      \
  F(Fuel_surcharge, Number)                                                      \
  F(Total_charges, Number)                                                       \
  F(Freight_purchase_invoice_no, Text)                                           \
  K(Posted_freight_purchase_invoice_no, Text, "posted_freight_purchase_invoic")  \
  F(Freight_glaccount, Text)                                                     \
  F(Freight_glaccount_name, Text)                                                \
  F(Sales_invoice_created_date, Date_time)                                       \
  F(Windrow, Integer)                                                            \
  F(Sales_invoice_company_code, Text)                                            \
  F(Freight_invoice_company_code, Text)                                          \
  F(Generator_lookup, Text)                                                      \
  F(Created_by_user_id, Text)                                                    \
  F(Time_export, Text)                                                           \
  F(Dimension_set_id, Integer)                                                   \
  F(Dimension_set_id2, Integer)                                                  \
  F(Dimension_set_id3, Integer)                                                  \
  F(Dimension3_code, Text)

namespace bc2pg {
// The declaring macro expands this list. vyt_purch_rcpt_invoice_archives.cpp expands the same
// macro, so edits to the #define reach both places. The TABLE entry spans two source lines.
// Trailing backslashes keep it, and the whole list, a single logical macro line, so a backslash
// missing after any entry would end the #define early.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_VYT_PURCH_RCPT_INVOICE_ARCHIVES)
}  // namespace bc2pg
