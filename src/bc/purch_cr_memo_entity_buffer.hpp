// The purch_cr_memo_entity_buffer table (BC table 5508): its record Purch_cr_memo_entity_buffer and its
// copier, staged in q.bc_purch_cr_memo_entity_buffer. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_PURCH_CR_MEMO_ENTITY_BUFFER(TABLE, F, K)                                           \
  TABLE(Purch_cr_memo_entity_buffer, purch_cr_memo_entity_buffer, 5508, "purch_cr_memo_entity_buffer") \
  F(Buy_from_vendor_no, Text)                                                                          \
  F(No, Text)                                                                                          \
  F(Pay_to_vendor_no, Text)                                                                            \
  F(Pay_to_name, Text)                                                                                 \
  F(Pay_to_address, Text)                                                                              \
  F(Pay_to_address_2, Text)                                                                            \
  F(Pay_to_city, Text)                                                                                 \
  F(Pay_to_contact, Text)                                                                              \
  F(Posting_date, Date_only)                                                                           \
  F(Payment_terms_code, Text)                                                                          \
  F(Due_date, Date_only)                                                                               \
  F(Shipment_method_code, Text)                                                                        \
  F(Shortcut_dimension_1_code, Text)                                                                   \
  F(Shortcut_dimension_2_code, Text)                                                                   \
  F(Vendor_posting_group, Text)                                                                        \
  F(Currency_code, Text)                                                                               \
  F(Prices_including_vat, Boolean)                                                                     \
  F(Purchaser_code, Text)                                                                              \
  F(Applies_to_doc_type, Text)                                                                         \
  F(Applies_to_doc_no, Text)                                                                           \
  F(Amount, Number)                                                                                    \
  F(Amount_including_vat, Number)                                                                      \
  F(Vendor_cr_memo_no, Text)                                                                           \
  F(Reason_code, Text)                                                                                 \
  F(Buy_from_vendor_name, Text)                                                                        \
  F(Buy_from_address, Text)                                                                            \
  F(Buy_from_address_2, Text)                                                                          \
  F(Buy_from_city, Text)                                                                               \
  F(Buy_from_contact, Text)                                                                            \
  F(Pay_to_post_code, Text)                                                                            \
  F(Pay_to_county, Text)                                                                               \
  F(Pay_to_country_region_code, Text)                                                                  \
  F(Buy_from_post_code, Text)                                                                          \
  F(Buy_from_county, Text)                                                                             \
  F(Buy_from_country_region_code, Text)                                                                \
  F(Document_date, Date_only)                                                                          \
  F(Vendor_ledger_entry_no, Integer)                                                                   \
  F(Invoice_discount_amount, Number)                                                                   \
  F(Buy_from_contact_no, Text)                                                                         \
  F(Id, Text)                                                                                          \
  F(Total_tax_amount, Number)                                                                          \
  F(Status, Text)                                                                                      \
  F(Posted, Boolean)                                                                                   \
  F(Discount_applied_before_tax, Boolean)                                                              \
  F(Vendor_id, Text)                                                                                   \
  F(Currency_id, Text)                                                                                 \
  F(Payment_terms_id, Text)                                                                            \
  F(Shipment_method_id, Text)                                                                          \
  F(Pay_to_vendor_id, Text)                                                                            \
  F(Reason_code_id, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_PURCH_CR_MEMO_ENTITY_BUFFER)
}  // namespace bc2pg
