// The sales_cr_memo_entity_buffer table (BC table 5507): its record Sales_cr_memo_entity_buffer and its
// copier, staged in q.bc_sales_cr_memo_entity_buffer. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// The opening TABLE entry passes the record type, its identifier, the number 5507 and the quoted
// name. The 58 entries that follow each pass a field name and type token to F, and no entry uses
// K. Last_modified_date_time is the only entry with the date_time token; the other date fields use
// date_only. The Id and *_id fields are given the text token like the other codes. Because every
// expansion reads this one list, changing a field's token here changes it for the record and the
// copier together.
#define BC2PG_TABLE_SALES_CR_MEMO_ENTITY_BUFFER(TABLE, F, K)                                           \
  TABLE(Sales_cr_memo_entity_buffer, sales_cr_memo_entity_buffer, 5507, "sales_cr_memo_entity_buffer") \
  F(Sell_to_customer_no, text)                                                                         \
  F(No, text)                                                                                          \
  F(Bill_to_customer_no, text)                                                                         \
  F(Bill_to_name, text)                                                                                \
  F(Bill_to_address, text)                                                                             \
  F(Bill_to_address_2, text)                                                                           \
  F(Bill_to_city, text)                                                                                \
  F(Bill_to_contact, text)                                                                             \
  F(Posting_date, date_only)                                                                           \
  F(Payment_terms_code, text)                                                                          \
  F(Due_date, date_only)                                                                               \
  F(Shipment_method_code, text)                                                                        \
  F(Shortcut_dimension_1_code, text)                                                                   \
  F(Shortcut_dimension_2_code, text)                                                                   \
  F(Customer_posting_group, text)                                                                      \
  F(Currency_code, text)                                                                               \
  F(Prices_including_vat, boolean)                                                                     \
  F(Salesperson_code, text)                                                                            \
  F(Applies_to_doc_type, text)                                                                         \
  F(Applies_to_doc_no, text)                                                                           \
  F(Recalculate_invoice_disc, boolean)                                                                 \
  F(Amount, number)                                                                                    \
  F(Amount_including_vat, number)                                                                      \
  F(Reason_code, text)                                                                                 \
  F(Sell_to_customer_name, text)                                                                       \
  F(Sell_to_address, text)                                                                             \
  F(Sell_to_address_2, text)                                                                           \
  F(Sell_to_city, text)                                                                                \
  F(Sell_to_contact, text)                                                                             \
  F(Bill_to_post_code, text)                                                                           \
  F(Bill_to_county, text)                                                                              \
  F(Bill_to_country_region_code, text)                                                                 \
  F(Sell_to_post_code, text)                                                                           \
  F(Sell_to_county, text)                                                                              \
  F(Sell_to_country_region_code, text)                                                                 \
  F(Document_date, date_only)                                                                          \
  F(External_document_no, text)                                                                        \
  F(Sell_to_phone_no, text)                                                                            \
  F(Sell_to_e_mail, text)                                                                              \
  F(Cust_ledger_entry_no, integer)                                                                     \
  F(Invoice_discount_amount, number)                                                                   \
  F(Sell_to_contact_no, text)                                                                          \
  F(Shipping_advice, text)                                                                             \
  F(Completely_shipped, boolean)                                                                       \
  F(Requested_delivery_date, date_only)                                                                \
  F(Id, text)                                                                                          \
  F(Total_tax_amount, number)                                                                          \
  F(Status, text)                                                                                      \
  F(Posted, boolean)                                                                                   \
  F(Discount_applied_before_tax, boolean)                                                              \
  F(Last_modified_date_time, date_time)                                                                \
  F(Customer_id, text)                                                                                 \
  F(Contact_graph_id, text)                                                                            \
  F(Currency_id, text)                                                                                 \
  F(Payment_terms_id, text)                                                                            \
  F(Shipment_method_id, text)                                                                          \
  F(Bill_to_customer_id, text)                                                                         \
  F(Reason_code_id, text)

namespace bc2pg {
// The list macro goes to BC2PG_DECLARE_TABLE by name, unexpanded, so the declaring macro applies
// its own TABLE, F and K to every entry. All list lines but the last end in a backslash to keep
// the definition on one logical line. Appending after Reason_code_id means adding a backslash
// there first, otherwise the new line is left outside the macro as stray code. Expanding inside
// namespace bc2pg places the resulting declarations in that namespace.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_SALES_CR_MEMO_ENTITY_BUFFER)
}  // namespace bc2pg
