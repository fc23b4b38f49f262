// The sales_quote_entity_buffer table (BC table 5505): its record Sales_quote_entity_buffer and its copier,
// staged in q.bc_sales_quote_entity_buffer. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_SALES_QUOTE_ENTITY_BUFFER(TABLE, F, K)                                       \
  TABLE(Sales_quote_entity_buffer, sales_quote_entity_buffer, 5505, "sales_quote_entity_buffer") \
  F(Document_type, Text)                                                                         \
  F(Sell_to_customer_no, Text)                                                                   \
  F(No, Text)                                                                                    \
  F(Bill_to_customer_no, Text)                                                                   \
  F(Bill_to_name, Text)                                                                          \
  F(Bill_to_address, Text)                                                                       \
  F(Bill_to_address_2, Text)                                                                     \
  F(Bill_to_city, Text)                                                                          \
  F(Bill_to_contact, Text)                                                                       \
  F(Your_reference, Text)                                                                        \
  F(Ship_to_code, Text)                                                                          \
  F(Ship_to_name, Text)                                                                          \
  F(Ship_to_address, Text)                                                                       \
  F(Ship_to_address_2, Text)                                                                     \
  F(Ship_to_city, Text)                                                                          \
  F(Ship_to_contact, Text)                                                                       \
  F(Posting_date, Date_only)                                                                     \
  F(Payment_terms_code, Text)                                                                    \
  F(Due_date, Date_only)                                                                         \
  F(Shipment_method_code, Text)                                                                  \
  F(Shortcut_dimension_1_code, Text)                                                             \
  F(Shortcut_dimension_2_code, Text)                                                             \
  F(Customer_posting_group, Text)                                                                \
  F(Currency_code, Text)                                                                         \
  F(Prices_including_vat, Boolean)                                                               \
  F(Salesperson_code, Text)                                                                      \
  F(Recalculate_invoice_disc, Boolean)                                                           \
  F(Amount, Number)                                                                              \
  F(Amount_including_vat, Number)                                                                \
  F(Vat_registration_no, Text)                                                                   \
  F(Sell_to_customer_name, Text)                                                                 \
  F(Sell_to_address, Text)                                                                       \
  F(Sell_to_address_2, Text)                                                                     \
  F(Sell_to_city, Text)                                                                          \
  F(Sell_to_contact, Text)                                                                       \
  F(Bill_to_post_code, Text)                                                                     \
  F(Bill_to_county, Text)                                                                        \
  F(Bill_to_country_region_code, Text)                                                           \
  F(Sell_to_post_code, Text)                                                                     \
  F(Sell_to_county, Text)                                                                        \
  F(Sell_to_country_region_code, Text)                                                           \
  F(Ship_to_post_code, Text)                                                                     \
  F(Ship_to_county, Text)                                                                        \
  F(Ship_to_country_region_code, Text)                                                           \
  F(Document_date, Date_only)                                                                    \
  F(External_document_no, Text)                                                                  \
  F(Tax_area_code, Text)                                                                         \
  F(Tax_liable, Boolean)                                                                         \
  F(Vat_bus_posting_group, Text)                                                                 \
  F(Invoice_discount_calculation, Text)                                                          \
  F(Invoice_discount_value, Number)                                                              \
  F(Quote_valid_until_date, Date_only)                                                           \
  F(Quote_sent_to_customer, Date_time)                                                           \
  F(Quote_accepted, Boolean)                                                                     \
  F(Quote_accepted_date, Date_only)                                                              \
  F(Sell_to_phone_no, Text)                                                                      \
  F(Sell_to_e_mail, Text)                                                                        \
  F(Ship_to_phone_no, Text)                                                                      \
  F(Cust_ledger_entry_no, Integer)                                                               \
  F(Invoice_discount_amount, Number)                                                             \
  F(Sell_to_contact_no, Text)                                                                    \
  F(Id, Text)                                                                                    \
  F(Total_tax_amount, Number)                                                                    \
  F(Status, Text)                                                                                \
  F(Posted, Boolean)                                                                             \
  F(Subtotal_amount, Number)                                                                     \
  F(Discount_applied_before_tax, Boolean)                                                        \
  F(Last_modified_date_time, Date_time)                                                          \
  F(Customer_id, Text)                                                                           \
  F(Contact_graph_id, Text)                                                                      \
  F(Currency_id, Text)                                                                           \
  F(Payment_terms_id, Text)                                                                      \
  F(Shipment_method_id, Text)                                                                    \
  F(Tax_area_id, Text)                                                                           \
  F(Bill_to_customer_id, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_SALES_QUOTE_ENTITY_BUFFER)
}  // namespace bc2pg
