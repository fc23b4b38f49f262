// The sales_quote_entity_buffer table (BC table 5505): its record Sales_quote_entity_buffer and its copier,
// staged in q.bc_sales_quote_entity_buffer. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// X-macro holding the table's only field list: the expanding macro supplies TABLE, F and K, and
// each entry below becomes one call of them in the order written, so every expansion sees the
// fields in this same order. TABLE receives the record type name, its lowercase name, BC table
// number 5505 and the quoted table name. Every later entry is F(field, type), and this list has no
// K entries. Types are text, number, integer, boolean, date_only or date_time; for example,
// Posting_date and Due_date are date_only, while Quote_sent_to_customer and
// Last_modified_date_time are date_time.
#define BC2PG_TABLE_SALES_QUOTE_ENTITY_BUFFER(TABLE, F, K)                                       \
  TABLE(Sales_quote_entity_buffer, sales_quote_entity_buffer, 5505, "sales_quote_entity_buffer") \
  F(Document_type, text)                                                                         \
  F(Sell_to_customer_no, text)                                                                   \
  F(No, text)                                                                                    \
  F(Bill_to_customer_no, text)                                                                   \
  F(Bill_to_name, text)                                                                          \
  F(Bill_to_address, text)                                                                       \
  F(Bill_to_address_2, text)                                                                     \
  F(Bill_to_city, text)                                                                          \
  F(Bill_to_contact, text)                                                                       \
  F(Your_reference, text)                                                                        \
  F(Ship_to_code, text)                                                                          \
  F(Ship_to_name, text)                                                                          \
  F(Ship_to_address, text)                                                                       \
  F(Ship_to_address_2, text)                                                                     \
  F(Ship_to_city, text)                                                                          \
  F(Ship_to_contact, text)                                                                       \
  F(Posting_date, date_only)                                                                     \
  F(Payment_terms_code, text)                                                                    \
  F(Due_date, date_only)                                                                         \
  F(Shipment_method_code, text)                                                                  \
  F(Shortcut_dimension_1_code, text)                                                             \
  F(Shortcut_dimension_2_code, text)                                                             \
  F(Customer_posting_group, text)                                                                \
  F(Currency_code, text)                                                                         \
  F(Prices_including_vat, boolean)                                                               \
  F(Salesperson_code, text)                                                                      \
  F(Recalculate_invoice_disc, boolean)                                                           \
  F(Amount, number)                                                                              \
  F(Amount_including_vat, number)                                                                \
  F(Vat_registration_no, text)                                                                   \
  F(Sell_to_customer_name, text)                                                                 \
  F(Sell_to_address, text)                                                                       \
  F(Sell_to_address_2, text)                                                                     \
  F(Sell_to_city, text)                                                                          \
  F(Sell_to_contact, text)                                                                       \
  F(Bill_to_post_code, text)                                                                     \
  F(Bill_to_county, text)                                                                        \
  F(Bill_to_country_region_code, text)                                                           \
  F(Sell_to_post_code, text)                                                                     \
  F(Sell_to_county, text)                                                                        \
  F(Sell_to_country_region_code, text)                                                           \
  F(Ship_to_post_code, text)                                                                     \
  F(Ship_to_county, text)                                                                        \
  F(Ship_to_country_region_code, text)                                                           \
  F(Document_date, date_only)                                                                    \
  F(External_document_no, text)                                                                  \
  F(Tax_area_code, text)                                                                         \
  F(Tax_liable, boolean)                                                                         \
  F(Vat_bus_posting_group, text)                                                                 \
  F(Invoice_discount_calculation, text)                                                          \
  F(Invoice_discount_value, number)                                                              \
  F(Quote_valid_until_date, date_only)                                                           \
  F(Quote_sent_to_customer, date_time)                                                           \
  F(Quote_accepted, boolean)                                                                     \
  F(Quote_accepted_date, date_only)                                                              \
  F(Sell_to_phone_no, text)                                                                      \
  F(Sell_to_e_mail, text)                                                                        \
  F(Ship_to_phone_no, text)                                                                      \
  F(Cust_ledger_entry_no, integer)                                                               \
  F(Invoice_discount_amount, number)                                                             \
  F(Sell_to_contact_no, text)                                                                    \
  F(Id, text)                                                                                    \
  F(Total_tax_amount, number)                                                                    \
  F(Status, text)                                                                                \
  F(Posted, boolean)                                                                             \
  F(Subtotal_amount, number)                                                                     \
  F(Discount_applied_before_tax, boolean)                                                        \
  F(Last_modified_date_time, date_time)                                                          \
  F(Customer_id, text)                                                                           \
  F(Contact_graph_id, text)                                                                      \
  F(Currency_id, text)                                                                           \
  F(Payment_terms_id, text)                                                                      \
  F(Shipment_method_id, text)                                                                    \
  F(Tax_area_id, text)                                                                           \
  F(Bill_to_customer_id, text)

namespace bc2pg {
// Passes the list macro's name, unexpanded, to BC2PG_DECLARE_TABLE, which invokes it with its own
// TABLE, F and K. sales_quote_entity_buffer.cpp hands the same list to BC2PG_DEFINE_TABLE in the
// same bc2pg namespace, so one edit to the list changes both the declaration and the definition.
// Each list line except the last, Bill_to_customer_id, ends in a backslash. A field appended after
// it therefore needs a backslash added to that line, or the macro ends early.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_SALES_QUOTE_ENTITY_BUFFER)
}  // namespace bc2pg
