// The return_receipt_header table (BC table 6660): its record Return_receipt_header and its copier, staged in
// q.bc_return_receipt_header. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// The field list for return_receipt_header (table 6660) has 104 entries expanded in the order
// written: 103 through F and one, Area, through K with the extra string "area_1". The bill-to,
// ship-to and sell-to address blocks are not contiguous. Their names, addresses, cities and
// contacts come first, while the post codes, counties and country region codes of all three come
// only after Sell_to_contact. All dates use date_only, Currency_factor and the two discount
// percentages use number, and No_printed, Dimension_set_id and Shpfy_refund_id are integer.
#define BC2PG_TABLE_RETURN_RECEIPT_HEADER(TABLE, F, K)                               \
  TABLE(Return_receipt_header, return_receipt_header, 6660, "return_receipt_header") \
  F(Sell_to_customer_no, text)                                                       \
  F(No, text)                                                                        \
  F(Bill_to_customer_no, text)                                                       \
  F(Bill_to_name, text)                                                              \
  F(Bill_to_name_2, text)                                                            \
  F(Bill_to_address, text)                                                           \
  F(Bill_to_address_2, text)                                                         \
  F(Bill_to_city, text)                                                              \
  F(Bill_to_contact, text)                                                           \
  F(Your_reference, text)                                                            \
  F(Ship_to_code, text)                                                              \
  F(Ship_to_name, text)                                                              \
  F(Ship_to_name_2, text)                                                            \
  F(Ship_to_address, text)                                                           \
  F(Ship_to_address_2, text)                                                         \
  F(Ship_to_city, text)                                                              \
  F(Ship_to_contact, text)                                                           \
  F(Order_date, date_only)                                                           \
  F(Posting_date, date_only)                                                         \
  F(Shipment_date, date_only)                                                        \
  F(Posting_description, text)                                                       \
  F(Payment_terms_code, text)                                                        \
  F(Due_date, date_only)                                                             \
  F(Payment_discount_percent, number)                                                \
  F(Pmt_discount_date, date_only)                                                    \
  F(Shipment_method_code, text)                                                      \
  F(Location_code, text)                                                             \
  F(Shortcut_dimension_1_code, text)                                                 \
  F(Shortcut_dimension_2_code, text)                                                 \
  F(Customer_posting_group, text)                                                    \
  F(Currency_code, text)                                                             \
  F(Currency_factor, number)                                                         \
  F(Customer_price_group, text)                                                      \
  F(Prices_including_vat, boolean)                                                   \
  F(Invoice_disc_code, text)                                                         \
  F(Customer_disc_group, text)                                                       \
  F(Language_code, text)                                                             \
  F(Format_region, text)                                                             \
  F(Salesperson_code, text)                                                          \
  F(Comment, boolean)                                                                \
  F(No_printed, integer)                                                             \
  F(On_hold, text)                                                                   \
  F(Applies_to_doc_type, text)                                                       \
  F(Applies_to_doc_no, text)                                                         \
  F(Bal_account_no, text)                                                            \
  F(Vat_registration_no, text)                                                       \
  F(Reason_code, text)                                                               \
  F(Gen_bus_posting_group, text)                                                     \
  F(Eu_3_party_trade, boolean)                                                       \
  F(Transaction_type, text)                                                          \
  F(Transport_method, text)                                                          \
  F(Vat_country_region_code, text)                                                   \
  F(Sell_to_customer_name, text)                                                     \
  F(Sell_to_customer_name_2, text)                                                   \
  F(Sell_to_address, text)                                                           \
  F(Sell_to_address_2, text)                                                         \
  F(Sell_to_city, text)                                                              \
  F(Sell_to_contact, text)                                                           \
  F(Bill_to_post_code, text)                                                         \
  F(Bill_to_county, text)                                                            \
  F(Bill_to_country_region_code, text)                                               \
  F(Sell_to_post_code, text)                                                         \
  F(Sell_to_county, text)                                                            \
  F(Sell_to_country_region_code, text)                                               \
  F(Ship_to_post_code, text)                                                         \
  F(Ship_to_county, text)                                                            \
  F(Ship_to_country_region_code, text)                                               \
  F(Bal_account_type, text)                                                          \
  F(Exit_point, text)                                                                \
  F(Correction, boolean)                                                             \
  F(Document_date, date_only)                                                        \
  F(External_document_no, text)                                                      \
  K(Area, text, "area_1")                                                            \
  F(Transaction_specification, text)                                                 \
  F(Payment_method_code, text)                                                       \
  F(Shipping_agent_code, text)                                                       \
  F(Package_tracking_no, text)                                                       \
  F(No_series, text)                                                                 \
  F(User_id, text)                                                                   \
  F(Source_code, text)                                                               \
  F(Tax_area_code, text)                                                             \
  F(Tax_liable, boolean)                                                             \
  F(Vat_bus_posting_group, text)                                                     \
  F(Vat_base_discount_percent, number)                                               \
  F(Rcvd_from_count_region_code, text)                                               \
  F(Ship_to_phone_no, text)                                                          \
  F(Dimension_set_id, integer)                                                       \
  F(Campaign_no, text)                                                               \
  F(Sell_to_contact_no, text)                                                        \
  F(Bill_to_contact_no, text)                                                        \
  F(Opportunity_no, text)                                                            \
  F(Responsibility_center, text)                                                     \
  F(Requested_delivery_date, date_only)                                              \
  F(Promised_delivery_date, date_only)                                               \
  F(Shipping_time, text)                                                             \
  F(Warehouse_handling_time, text)                                                   \
  F(Late_order_shipping, boolean)                                                    \
  F(Return_order_no, text)                                                           \
  F(Return_order_no_series, text)                                                    \
  F(Price_calculation_method, text)                                                  \
  F(Allow_line_disc, boolean)                                                        \
  F(Shpfy_refund_id, integer)                                                        \
  F(Bssi_allocation_template_id, text)                                               \
  F(Bssi_icpartner_entity, text)

namespace bc2pg {
// Declares the return_receipt_header record and copier in bc2pg from the list above. Its .cpp runs
// BC2PG_DEFINE_TABLE over the same list macro through its include of this header. A field added,
// removed or retyped in the list therefore changes the declaration and the definition together.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_RETURN_RECEIPT_HEADER)
}  // namespace bc2pg
