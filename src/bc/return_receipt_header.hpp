// The return_receipt_header table (BC table 6660): its record Return_receipt_header and its copier, staged in
// q.bc_return_receipt_header. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_RETURN_RECEIPT_HEADER(TABLE, F, K)                               \
  TABLE(Return_receipt_header, return_receipt_header, 6660, "return_receipt_header") \
  F(Sell_to_customer_no, Text)                                                       \
  F(No, Text)                                                                        \
  F(Bill_to_customer_no, Text)                                                       \
  F(Bill_to_name, Text)                                                              \
  F(Bill_to_name_2, Text)                                                            \
  F(Bill_to_address, Text)                                                           \
  F(Bill_to_address_2, Text)                                                         \
  F(Bill_to_city, Text)                                                              \
  F(Bill_to_contact, Text)                                                           \
  F(Your_reference, Text)                                                            \
  F(Ship_to_code, Text)                                                              \
  F(Ship_to_name, Text)                                                              \
  F(Ship_to_name_2, Text)                                                            \
  F(Ship_to_address, Text)                                                           \
  F(Ship_to_address_2, Text)                                                         \
  F(Ship_to_city, Text)                                                              \
  F(Ship_to_contact, Text)                                                           \
  F(Order_date, Date_only)                                                           \
  F(Posting_date, Date_only)                                                         \
  F(Shipment_date, Date_only)                                                        \
  F(Posting_description, Text)                                                       \
  F(Payment_terms_code, Text)                                                        \
  F(Due_date, Date_only)                                                             \
  F(Payment_discount_percent, Number)                                                \
  F(Pmt_discount_date, Date_only)                                                    \
  F(Shipment_method_code, Text)                                                      \
  F(Location_code, Text)                                                             \
  F(Shortcut_dimension_1_code, Text)                                                 \
  F(Shortcut_dimension_2_code, Text)                                                 \
  F(Customer_posting_group, Text)                                                    \
  F(Currency_code, Text)                                                             \
  F(Currency_factor, Number)                                                         \
  F(Customer_price_group, Text)                                                      \
  F(Prices_including_vat, Boolean)                                                   \
  F(Invoice_disc_code, Text)                                                         \
  F(Customer_disc_group, Text)                                                       \
  F(Language_code, Text)                                                             \
  F(Format_region, Text)                                                             \
  F(Salesperson_code, Text)                                                          \
  F(Comment, Boolean)                                                                \
  F(No_printed, Integer)                                                             \
  F(On_hold, Text)                                                                   \
  F(Applies_to_doc_type, Text)                                                       \
  F(Applies_to_doc_no, Text)                                                         \
  F(Bal_account_no, Text)                                                            \
  F(Vat_registration_no, Text)                                                       \
  F(Reason_code, Text)                                                               \
  F(Gen_bus_posting_group, Text)                                                     \
  F(Eu_3_party_trade, Boolean)                                                       \
  F(Transaction_type, Text)                                                          \
  F(Transport_method, Text)                                                          \
  F(Vat_country_region_code, Text)                                                   \
  F(Sell_to_customer_name, Text)                                                     \
  F(Sell_to_customer_name_2, Text)                                                   \
  F(Sell_to_address, Text)                                                           \
  F(Sell_to_address_2, Text)                                                         \
  F(Sell_to_city, Text)                                                              \
  F(Sell_to_contact, Text)                                                           \
  F(Bill_to_post_code, Text)                                                         \
  F(Bill_to_county, Text)                                                            \
  F(Bill_to_country_region_code, Text)                                               \
  F(Sell_to_post_code, Text)                                                         \
  F(Sell_to_county, Text)                                                            \
  F(Sell_to_country_region_code, Text)                                               \
  F(Ship_to_post_code, Text)                                                         \
  F(Ship_to_county, Text)                                                            \
  F(Ship_to_country_region_code, Text)                                               \
  F(Bal_account_type, Text)                                                          \
  F(Exit_point, Text)                                                                \
  F(Correction, Boolean)                                                             \
  F(Document_date, Date_only)                                                        \
  F(External_document_no, Text)                                                      \
  K(Area, Text, "area_1")                                                            \
  F(Transaction_specification, Text)                                                 \
  F(Payment_method_code, Text)                                                       \
  F(Shipping_agent_code, Text)                                                       \
  F(Package_tracking_no, Text)                                                       \
  F(No_series, Text)                                                                 \
  F(User_id, Text)                                                                   \
  F(Source_code, Text)                                                               \
  F(Tax_area_code, Text)                                                             \
  F(Tax_liable, Boolean)                                                             \
  F(Vat_bus_posting_group, Text)                                                     \
  F(Vat_base_discount_percent, Number)                                               \
  F(Rcvd_from_count_region_code, Text)                                               \
  F(Ship_to_phone_no, Text)                                                          \
  F(Dimension_set_id, Integer)                                                       \
  F(Campaign_no, Text)                                                               \
  F(Sell_to_contact_no, Text)                                                        \
  F(Bill_to_contact_no, Text)                                                        \
  F(Opportunity_no, Text)                                                            \
  F(Responsibility_center, Text)                                                     \
  F(Requested_delivery_date, Date_only)                                              \
  F(Promised_delivery_date, Date_only)                                               \
  F(Shipping_time, Text)                                                             \
  F(Warehouse_handling_time, Text)                                                   \
  F(Late_order_shipping, Boolean)                                                    \
  F(Return_order_no, Text)                                                           \
  F(Return_order_no_series, Text)                                                    \
  F(Price_calculation_method, Text)                                                  \
  F(Allow_line_disc, Boolean)                                                        \
  F(Shpfy_refund_id, Integer)                                                        \
  F(Bssi_allocation_template_id, Text)                                               \
  F(Bssi_icpartner_entity, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_RETURN_RECEIPT_HEADER)
}  // namespace bc2pg
