// The purch_inv_entity_aggregate table (BC table 5477): its record Purch_inv_entity_aggregate and its copier,
// staged in q.bc_purch_inv_entity_aggregate. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Feeds the record to whatever macros are bound to TABLE, F and K. It gives one TABLE entry with
// the record name, its lower-case form, the table number and the quoted name, then one F(name,
// type tag) per field, 60 of them, expanded in the order listed. Of the tags, date_time appears
// only on Last_modified_date_time, and the *_id fields are plain text. Every line but the last
// ends in a backslash, so appending a field after F(Pay_to_vendor_id, text) means adding a
// backslash there first; without it the macro ends early and the new line is left outside it.
#define BC2PG_TABLE_PURCH_INV_ENTITY_AGGREGATE(TABLE, F, K)                                         \
  TABLE(Purch_inv_entity_aggregate, purch_inv_entity_aggregate, 5477, "purch_inv_entity_aggregate") \
  F(Document_type, text)                                                                            \
  F(Buy_from_vendor_no, text)                                                                       \
  F(No, text)                                                                                       \
  F(Pay_to_vendor_no, text)                                                                         \
  F(Pay_to_name, text)                                                                              \
  F(Pay_to_address, text)                                                                           \
  F(Pay_to_address_2, text)                                                                         \
  F(Pay_to_city, text)                                                                              \
  F(Pay_to_contact, text)                                                                           \
  F(Your_reference, text)                                                                           \
  F(Ship_to_code, text)                                                                             \
  F(Ship_to_name, text)                                                                             \
  F(Ship_to_address, text)                                                                          \
  F(Ship_to_address_2, text)                                                                        \
  F(Ship_to_city, text)                                                                             \
  F(Ship_to_contact, text)                                                                          \
  F(Posting_date, date_only)                                                                        \
  F(Payment_terms_code, text)                                                                       \
  F(Due_date, date_only)                                                                            \
  F(Shipment_method_code, text)                                                                     \
  F(Shortcut_dimension_1_code, text)                                                                \
  F(Shortcut_dimension_2_code, text)                                                                \
  F(Vendor_posting_group, text)                                                                     \
  F(Currency_code, text)                                                                            \
  F(Prices_including_vat, boolean)                                                                  \
  F(Purchaser_code, text)                                                                           \
  F(Order_no, text)                                                                                 \
  F(Recalculate_invoice_disc, boolean)                                                              \
  F(Amount, number)                                                                                 \
  F(Amount_including_vat, number)                                                                   \
  F(Vendor_invoice_no, text)                                                                        \
  F(Buy_from_vendor_name, text)                                                                     \
  F(Buy_from_address, text)                                                                         \
  F(Buy_from_address_2, text)                                                                       \
  F(Buy_from_city, text)                                                                            \
  F(Buy_from_contact, text)                                                                         \
  F(Pay_to_post_code, text)                                                                         \
  F(Pay_to_county, text)                                                                            \
  F(Pay_to_country_region_code, text)                                                               \
  F(Buy_from_post_code, text)                                                                       \
  F(Buy_from_county, text)                                                                          \
  F(Buy_from_country_region_code, text)                                                             \
  F(Ship_to_post_code, text)                                                                        \
  F(Ship_to_county, text)                                                                           \
  F(Ship_to_country_region_code, text)                                                              \
  F(Document_date, date_only)                                                                       \
  F(Ship_to_phone_no, text)                                                                         \
  F(Vendor_ledger_entry_no, integer)                                                                \
  F(Invoice_discount_amount, number)                                                                \
  F(Buy_from_contact_no, text)                                                                      \
  F(Id, text)                                                                                       \
  F(Total_tax_amount, number)                                                                       \
  F(Status, text)                                                                                   \
  F(Posted, boolean)                                                                                \
  F(Discount_applied_before_tax, boolean)                                                           \
  F(Last_modified_date_time, date_time)                                                             \
  F(Vendor_id, text)                                                                                \
  F(Order_id, text)                                                                                 \
  F(Currency_id, text)                                                                              \
  F(Pay_to_vendor_id, text)

namespace bc2pg {
// A function-like macro name with no parentheses after it is not expanded as an argument, so the
// whole list reaches BC2PG_DECLARE_TABLE intact and that macro supplies the TABLE, F and K it is
// expanded with. Whatever it declares lands in namespace bc2pg, where a matching definition must
// also sit.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_PURCH_INV_ENTITY_AGGREGATE)
}  // namespace bc2pg
