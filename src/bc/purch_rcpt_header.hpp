// The purch_rcpt_header table (BC table 120): its record Purch_rcpt_header and its copier, staged in
// q.bc_purch_rcpt_header. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Lists 98 entries after TABLE: 97 F(name, type tag) pairs and one K(Area, Text, "area_1"). That K
// entry is the only one carrying a quoted string of its own, and the string differs from the token
// Area. Moving an entry between F and K changes which bound macro handles it. The list keeps the
// same TABLE, F, K parameters as the other table lists, so the shared declare and define macros
// accept it. Comment, Correction and Tax_liable are Boolean, No_printed and Dimension_set_id are
// the Integer fields, and the two percent fields plus Currency_factor are Number.
#define BC2PG_TABLE_PURCH_RCPT_HEADER(TABLE, F, K)                      \
  TABLE(Purch_rcpt_header, purch_rcpt_header, 120, "purch_rcpt_header") \
  F(Buy_from_vendor_no, Text)                                           \
  F(No, Text)                                                           \
  F(Pay_to_vendor_no, Text)                                             \
  F(Pay_to_name, Text)                                                  \
  F(Pay_to_name_2, Text)                                                \
  F(Pay_to_address, Text)                                               \
  F(Pay_to_address_2, Text)                                             \
  F(Pay_to_city, Text)                                                  \
  F(Pay_to_contact, Text)                                               \
  F(Your_reference, Text)                                               \
  F(Ship_to_code, Text)                                                 \
  F(Ship_to_name, Text)                                                 \
  F(Ship_to_name_2, Text)                                               \
  F(Ship_to_address, Text)                                              \
  F(Ship_to_address_2, Text)                                            \
  F(Ship_to_city, Text)                                                 \
  F(Ship_to_contact, Text)                                              \
  F(Order_date, Date_only)                                              \
  F(Posting_date, Date_only)                                            \
  F(Expected_receipt_date, Date_only)                                   \
  F(Posting_description, Text)                                          \
  F(Payment_terms_code, Text)                                           \
  F(Due_date, Date_only)                                                \
  F(Payment_discount_percent, Number)                                   \
  F(Pmt_discount_date, Date_only)                                       \
  F(Shipment_method_code, Text)                                         \
  F(Location_code, Text)                                                \
  F(Shortcut_dimension_1_code, Text)                                    \
  F(Shortcut_dimension_2_code, Text)                                    \
  F(Vendor_posting_group, Text)                                         \
  F(Currency_code, Text)                                                \
  F(Currency_factor, Number)                                            \
  F(Invoice_disc_code, Text)                                            \
  F(Language_code, Text)                                                \
  F(Format_region, Text)                                                \
  F(Purchaser_code, Text)                                               \
  F(Order_no, Text)                                                     \
  F(Comment, Boolean)                                                   \
  F(No_printed, Integer)                                                \
  F(On_hold, Text)                                                      \
  F(Applies_to_doc_type, Text)                                          \
  F(Applies_to_doc_no, Text)                                            \
  F(Bal_account_no, Text)                                               \
  F(Vendor_order_no, Text)                                              \
  F(Vendor_shipment_no, Text)                                           \
  F(Vat_registration_no, Text)                                          \
  F(Sell_to_customer_no, Text)                                          \
  F(Reason_code, Text)                                                  \
  F(Gen_bus_posting_group, Text)                                        \
  F(Transaction_type, Text)                                             \
  F(Transport_method, Text)                                             \
  F(Vat_country_region_code, Text)                                      \
  F(Buy_from_vendor_name, Text)                                         \
  F(Buy_from_vendor_name_2, Text)                                       \
  F(Buy_from_address, Text)                                             \
  F(Buy_from_address_2, Text)                                           \
  F(Buy_from_city, Text)                                                \
  F(Buy_from_contact, Text)                                             \
  F(Pay_to_post_code, Text)                                             \
  F(Pay_to_county, Text)                                                \
  F(Pay_to_country_region_code, Text)                                   \
  F(Buy_from_post_code, Text)                                           \
  F(Buy_from_county, Text)                                              \
  F(Buy_from_country_region_code, Text)                                 \
  F(Ship_to_post_code, Text)                                            \
  F(Ship_to_county, Text)                                               \
  F(Ship_to_country_region_code, Text)                                  \
  F(Bal_account_type, Text)                                             \
  F(Order_address_code, Text)                                           \
  F(Entry_point, Text)                                                  \
  F(Correction, Boolean)                                                \
  F(Document_date, Date_only)                                           \
  K(Area, Text, "area_1")                                               \
  F(Transaction_specification, Text)                                    \
  F(Payment_method_code, Text)                                          \
  F(No_series, Text)                                                    \
  F(Order_no_series, Text)                                              \
  F(User_id, Text)                                                      \
  F(Source_code, Text)                                                  \
  F(Tax_area_code, Text)                                                \
  F(Tax_liable, Boolean)                                                \
  F(Vat_bus_posting_group, Text)                                        \
  F(Vat_base_discount_percent, Number)                                  \
  F(Quote_no, Text)                                                     \
  F(Ship_to_phone_no, Text)                                             \
  F(Dimension_set_id, Integer)                                          \
  F(Campaign_no, Text)                                                  \
  F(Buy_from_contact_no, Text)                                          \
  F(Pay_to_contact_no, Text)                                            \
  F(Responsibility_center, Text)                                        \
  F(Requested_receipt_date, Date_only)                                  \
  F(Promised_receipt_date, Date_only)                                   \
  F(Lead_time_calculation, Text)                                        \
  F(Inbound_whse_handling_time, Text)                                   \
  F(Price_calculation_method, Text)                                     \
  F(Ship_to_ups_zone, Text)                                             \
  F(Vytlumticket_no, Text)                                              \
  F(Vytlumicdoc_number, Text)

namespace bc2pg {
// The list name without parentheses is not expanded as an argument, so BC2PG_DECLARE_TABLE
// receives it as one token and applies its own TABLE, F and K. The .cpp hands the same name to
// BC2PG_DEFINE_TABLE, so renaming the list macro means changing it in three places: the #define,
// this call and that one.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_PURCH_RCPT_HEADER)
}  // namespace bc2pg
