// The purch_inv_entity_aggregate table (BC table 5477): its record Purch_inv_entity_aggregate and its copier,
// staged in q.bc_purch_inv_entity_aggregate. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_PURCH_INV_ENTITY_AGGREGATE(TABLE, F, K)                                         \
  TABLE(Purch_inv_entity_aggregate, purch_inv_entity_aggregate, 5477, "purch_inv_entity_aggregate") \
  F(Document_type, Text)                                                                            \
  F(Buy_from_vendor_no, Text)                                                                       \
  F(No, Text)                                                                                       \
  F(Pay_to_vendor_no, Text)                                                                         \
  F(Pay_to_name, Text)                                                                              \
  F(Pay_to_address, Text)                                                                           \
  F(Pay_to_address_2, Text)                                                                         \
  F(Pay_to_city, Text)                                                                              \
  F(Pay_to_contact, Text)                                                                           \
  F(Your_reference, Text)                                                                           \
  F(Ship_to_code, Text)                                                                             \
  F(Ship_to_name, Text)                                                                             \
  F(Ship_to_address, Text)                                                                          \
  F(Ship_to_address_2, Text)                                                                        \
  F(Ship_to_city, Text)                                                                             \
  F(Ship_to_contact, Text)                                                                          \
  F(Posting_date, Date_only)                                                                        \
  F(Payment_terms_code, Text)                                                                       \
  F(Due_date, Date_only)                                                                            \
  F(Shipment_method_code, Text)                                                                     \
  F(Shortcut_dimension_1_code, Text)                                                                \
  F(Shortcut_dimension_2_code, Text)                                                                \
  F(Vendor_posting_group, Text)                                                                     \
  F(Currency_code, Text)                                                                            \
  F(Prices_including_vat, Boolean)                                                                  \
  F(Purchaser_code, Text)                                                                           \
  F(Order_no, Text)                                                                                 \
  F(Recalculate_invoice_disc, Boolean)                                                              \
  F(Amount, Number)                                                                                 \
  F(Amount_including_vat, Number)                                                                   \
  F(Vendor_invoice_no, Text)                                                                        \
  F(Buy_from_vendor_name, Text)                                                                     \
  F(Buy_from_address, Text)                                                                         \
  F(Buy_from_address_2, Text)                                                                       \
  F(Buy_from_city, Text)                                                                            \
  F(Buy_from_contact, Text)                                                                         \
  F(Pay_to_post_code, Text)                                                                         \
  F(Pay_to_county, Text)                                                                            \
  F(Pay_to_country_region_code, Text)                                                               \
  F(Buy_from_post_code, Text)                                                                       \
  F(Buy_from_county, Text)                                                                          \
  F(Buy_from_country_region_code, Text)                                                             \
  F(Ship_to_post_code, Text)                                                                        \
  F(Ship_to_county, Text)                                                                           \
  F(Ship_to_country_region_code, Text)                                                              \
  F(Document_date, Date_only)                                                                       \
  F(Ship_to_phone_no, Text)                                                                         \
  F(Vendor_ledger_entry_no, Integer)                                                                \
  F(Invoice_discount_amount, Number)                                                                \
  F(Buy_from_contact_no, Text)                                                                      \
  F(Id, Text)                                                                                       \
  F(Total_tax_amount, Number)                                                                       \
  F(Status, Text)                                                                                   \
  F(Posted, Boolean)                                                                                \
  F(Discount_applied_before_tax, Boolean)                                                           \
  F(Last_modified_date_time, Date_time)                                                             \
  F(Vendor_id, Text)                                                                                \
  F(Order_id, Text)                                                                                 \
  F(Currency_id, Text)                                                                              \
  F(Pay_to_vendor_id, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_PURCH_INV_ENTITY_AGGREGATE)
}  // namespace bc2pg
