// The purch_cr_memo_entity_buffer table (BC table 5508): its record Purch_cr_memo_entity_buffer and its
// copier, staged in q.bc_purch_cr_memo_entity_buffer. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Fifty F rows for table 5508 and no K rows. The rows are 39 text, 4 number (Amount,
// Amount_including_vat, Invoice_discount_amount and Total_tax_amount), 3 date_only (Posting_date,
// Due_date and Document_date), 3 boolean and 1 integer (Vendor_ledger_entry_no). Thirty-nine names
// also appear in purch_cr_memo_hdr.hpp with the same type token, though in a different order. Id,
// Total_tax_amount, Status, Posted, Discount_applied_before_tax and the six trailing *_id rows
// appear only here; like Id, the *_id rows are text. The two macros share nothing, so editing a
// row in one leaves the other as it is.
#define BC2PG_TABLE_PURCH_CR_MEMO_ENTITY_BUFFER(TABLE, F, K)                                           \
  TABLE(Purch_cr_memo_entity_buffer, purch_cr_memo_entity_buffer, 5508, "purch_cr_memo_entity_buffer") \
  F(Buy_from_vendor_no, text)                                                                          \
  F(No, text)                                                                                          \
  F(Pay_to_vendor_no, text)                                                                            \
  F(Pay_to_name, text)                                                                                 \
  F(Pay_to_address, text)                                                                              \
  F(Pay_to_address_2, text)                                                                            \
  F(Pay_to_city, text)                                                                                 \
  F(Pay_to_contact, text)                                                                              \
  F(Posting_date, date_only)                                                                           \
  F(Payment_terms_code, text)                                                                          \
  F(Due_date, date_only)                                                                               \
  F(Shipment_method_code, text)                                                                        \
  F(Shortcut_dimension_1_code, text)                                                                   \
  F(Shortcut_dimension_2_code, text)                                                                   \
  F(Vendor_posting_group, text)                                                                        \
  F(Currency_code, text)                                                                               \
  F(Prices_including_vat, boolean)                                                                     \
  F(Purchaser_code, text)                                                                              \
  F(Applies_to_doc_type, text)                                                                         \
  F(Applies_to_doc_no, text)                                                                           \
  F(Amount, number)                                                                                    \
  F(Amount_including_vat, number)                                                                      \
  F(Vendor_cr_memo_no, text)                                                                           \
  F(Reason_code, text)                                                                                 \
  F(Buy_from_vendor_name, text)                                                                        \
  F(Buy_from_address, text)                                                                            \
  F(Buy_from_address_2, text)                                                                          \
  F(Buy_from_city, text)                                                                               \
  F(Buy_from_contact, text)                                                                            \
  F(Pay_to_post_code, text)                                                                            \
  F(Pay_to_county, text)                                                                               \
  F(Pay_to_country_region_code, text)                                                                  \
  F(Buy_from_post_code, text)                                                                          \
  F(Buy_from_county, text)                                                                             \
  F(Buy_from_country_region_code, text)                                                                \
  F(Document_date, date_only)                                                                          \
  F(Vendor_ledger_entry_no, integer)                                                                   \
  F(Invoice_discount_amount, number)                                                                   \
  F(Buy_from_contact_no, text)                                                                         \
  F(Id, text)                                                                                          \
  F(Total_tax_amount, number)                                                                          \
  F(Status, text)                                                                                      \
  F(Posted, boolean)                                                                                   \
  F(Discount_applied_before_tax, boolean)                                                              \
  F(Vendor_id, text)                                                                                   \
  F(Currency_id, text)                                                                                 \
  F(Payment_terms_id, text)                                                                            \
  F(Shipment_method_id, text)                                                                          \
  F(Pay_to_vendor_id, text)                                                                            \
  F(Reason_code_id, text)

namespace bc2pg {
// Declares the table in bc2pg from the list macro, which is passed unexpanded.
// purch_cr_memo_entity_buffer.cpp hands the same macro name to BC2PG_DEFINE_TABLE, so one edit to
// the list reaches both the declaration and the definition.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_PURCH_CR_MEMO_ENTITY_BUFFER)
}  // namespace bc2pg
