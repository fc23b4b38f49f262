// The sales_cr_memo_entity_buffer table (BC table 5507): its record Sales_cr_memo_entity_buffer and its
// copier, staged in q.bc_sales_cr_memo_entity_buffer. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_SALES_CR_MEMO_ENTITY_BUFFER(TABLE, F, K)                                           \
  TABLE(Sales_cr_memo_entity_buffer, sales_cr_memo_entity_buffer, 5507, "sales_cr_memo_entity_buffer") \
  F(Sell_to_customer_no, Text)                                                                         \
  F(No, Text)                                                                                          \
  F(Bill_to_customer_no, Text)                                                                         \
  F(Bill_to_name, Text)                                                                                \
  F(Bill_to_address, Text)                                                                             \
  F(Bill_to_address_2, Text)                                                                           \
  F(Bill_to_city, Text)                                                                                \
  F(Bill_to_contact, Text)                                                                             \
  F(Posting_date, Date_only)                                                                           \
  F(Payment_terms_code, Text)                                                                          \
  F(Due_date, Date_only)                                                                               \
  F(Shipment_method_code, Text)                                                                        \
  F(Shortcut_dimension_1_code, Text)                                                                   \
  F(Shortcut_dimension_2_code, Text)                                                                   \
  F(Customer_posting_group, Text)                                                                      \
  F(Currency_code, Text)                                                                               \
  F(Prices_including_vat, Boolean)                                                                     \
  F(Salesperson_code, Text)                                                                            \
  F(Applies_to_doc_type, Text)                                                                         \
  F(Applies_to_doc_no, Text)                                                                           \
  F(Recalculate_invoice_disc, Boolean)                                                                 \
  F(Amount, Number)                                                                                    \
  F(Amount_including_vat, Number)                                                                      \
  F(Reason_code, Text)                                                                                 \
  F(Sell_to_customer_name, Text)                                                                       \
  F(Sell_to_address, Text)                                                                             \
  F(Sell_to_address_2, Text)                                                                           \
  F(Sell_to_city, Text)                                                                                \
  F(Sell_to_contact, Text)                                                                             \
  F(Bill_to_post_code, Text)                                                                           \
  F(Bill_to_county, Text)                                                                              \
  F(Bill_to_country_region_code, Text)                                                                 \
  F(Sell_to_post_code, Text)                                                                           \
  F(Sell_to_county, Text)                                                                              \
  F(Sell_to_country_region_code, Text)                                                                 \
  F(Document_date, Date_only)                                                                          \
  F(External_document_no, Text)                                                                        \
  F(Sell_to_phone_no, Text)                                                                            \
  F(Sell_to_e_mail, Text)                                                                              \
  F(Cust_ledger_entry_no, Integer)                                                                     \
  F(Invoice_discount_amount, Number)                                                                   \
  F(Sell_to_contact_no, Text)                                                                          \
  F(Shipping_advice, Text)                                                                             \
  F(Completely_shipped, Boolean)                                                                       \
  F(Requested_delivery_date, Date_only)                                                                \
  F(Id, Text)                                                                                          \
  F(Total_tax_amount, Number)                                                                          \
  F(Status, Text)                                                                                      \
  F(Posted, Boolean)                                                                                   \
  F(Discount_applied_before_tax, Boolean)                                                              \
  F(Last_modified_date_time, Date_time)                                                                \
  F(Customer_id, Text)                                                                                 \
  F(Contact_graph_id, Text)                                                                            \
  F(Currency_id, Text)                                                                                 \
  F(Payment_terms_id, Text)                                                                            \
  F(Shipment_method_id, Text)                                                                          \
  F(Bill_to_customer_id, Text)                                                                         \
  F(Reason_code_id, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_SALES_CR_MEMO_ENTITY_BUFFER)
}  // namespace bc2pg
