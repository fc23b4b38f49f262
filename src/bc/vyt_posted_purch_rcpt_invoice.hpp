// The vyt_posted_purch_rcpt_invoice table (BC table 51000): its record Vyt_posted_purch_rcpt_invoice and its
// copier, staged in q.bc_vyt_posted_purch_rcpt_invoice. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Thirty-nine entries. Every field of BC2PG_TABLE_VYT_PURCH_RCPT_INVOICE appears here in the same
// relative order, and the first 19 match it name for name. Between and after them come sales and
// freight invoice fields, number amounts, Dimension_set_id2 and Dimension_set_id3, and
// Sales_invoice_created_date, the only date_time field. Posted_freight_purchase_invoice_no
// lowercases to 34 characters, so it alone takes the K form, with the 30-character string
// "posted_freight_purchase_invoic". Every other entry is F, which carries no string.
#define BC2PG_TABLE_VYT_POSTED_PURCH_RCPT_INVOICE(TABLE, F, K)                  \
  TABLE(Vyt_posted_purch_rcpt_invoice, vyt_posted_purch_rcpt_invoice, 51000,    \
        "vyt_posted_purch_rcpt_invoice")                                        \
  F(Truck_no, text)                                                             \
  F(Date, date_only)                                                            \
  F(Time, time_only)                                                            \
  F(Item_no, text)                                                              \
  F(Item_description, text)                                                     \
  F(Unitof_measure, text)                                                       \
  F(Quantity, number)                                                           \
  F(Vendor, text)                                                               \
  F(Vendor_name, text)                                                          \
  F(Customer, text)                                                             \
  F(Customer_name, text)                                                        \
  F(Ticket_no, text)                                                            \
  F(Location, text)                                                             \
  F(Tipping_fee, number)                                                        \
  F(Ship_to_address, text)                                                      \
  F(Generator, text)                                                            \
  F(Global_dimension1_code, text)                                               \
  F(Line_no, integer)                                                           \
  F(Global_dimension2_code, text)                                               \
  F(Sales_invoice_no, text)                                                     \
  F(Posted_sales_invoice_no, text)                                              \
  F(Freight_amount, number)                                                     \
  F(Fuel_surcharge, number)                                                     \
  F(Total_charges, number)                                                      \
  F(Freight_purchase_invoice_no, text)                                          \
  K(Posted_freight_purchase_invoice_no, text, "posted_freight_purchase_invoic") \
  F(Freight_glaccount, text)                                                    \
  F(Freight_glaccount_name, text)                                               \
  F(Sales_invoice_created_date, date_time)                                      \
  F(Windrow, integer)                                                           \
  F(Sales_invoice_company_code, text)                                           \
  F(Freight_invoice_company_code, text)                                         \
  F(Generator_lookup, text)                                                     \
  F(Created_by_user_id, text)                                                   \
  F(Time_export, text)                                                          \
  F(Dimension_set_id, integer)                                                  \
  F(Dimension_set_id2, integer)                                                 \
  F(Dimension_set_id3, integer)                                                 \
  F(Dimension3_code, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_VYT_POSTED_PURCH_RCPT_INVOICE)
}  // namespace bc2pg
