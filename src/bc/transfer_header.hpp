// The transfer_header table (BC table 5740): its record Transfer_header and its copier, staged in
// q.bc_transfer_header. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Row list for the transfer header, expanded in the written order by whatever TABLE, F and K the
// caller passes, so moving a row moves its generated piece. Area is the only K row, and its quoted
// name area_1 is the lowercase member name with a _1 suffix. Every other row leaves naming to F.
// Each second argument is a type tag. The from and to address and code fields come in
// Transfer_from_ and Transfer_to_ pairs tagged text. Posting_date, Shipment_date, Receipt_date and
// Date_filter are date_only, and Transit_from_date_time is date_time. Total_co2e,
// Posted_shipped_total_co2e, Transit_distance and Exchange_rate_usd are number.
#define BC2PG_TABLE_TRANSFER_HEADER(TABLE, F, K)                   \
  TABLE(Transfer_header, transfer_header, 5740, "transfer_header") \
  F(No, text)                                                      \
  F(Transfer_from_code, text)                                      \
  F(Transfer_from_name, text)                                      \
  F(Transfer_from_name_2, text)                                    \
  F(Transfer_from_address, text)                                   \
  F(Transfer_from_address_2, text)                                 \
  F(Transfer_from_post_code, text)                                 \
  F(Transfer_from_city, text)                                      \
  F(Transfer_from_county, text)                                    \
  F(Trsf_from_country_region_code, text)                           \
  F(Transfer_to_code, text)                                        \
  F(Transfer_to_name, text)                                        \
  F(Transfer_to_name_2, text)                                      \
  F(Transfer_to_address, text)                                     \
  F(Transfer_to_address_2, text)                                   \
  F(Transfer_to_post_code, text)                                   \
  F(Transfer_to_city, text)                                        \
  F(Transfer_to_county, text)                                      \
  F(Trsf_to_country_region_code, text)                             \
  F(Posting_date, date_only)                                       \
  F(Shipment_date, date_only)                                      \
  F(Receipt_date, date_only)                                       \
  F(Status, text)                                                  \
  F(Comment, boolean)                                              \
  F(Shortcut_dimension_1_code, text)                               \
  F(Shortcut_dimension_2_code, text)                               \
  F(In_transit_code, text)                                         \
  F(No_series, text)                                               \
  F(Last_shipment_no, text)                                        \
  F(Last_receipt_no, text)                                         \
  F(Transfer_from_contact, text)                                   \
  F(Transfer_to_contact, text)                                     \
  F(External_document_no, text)                                    \
  F(Shipping_agent_code, text)                                     \
  F(Shipping_agent_service_code, text)                             \
  F(Shipping_time, text)                                           \
  F(Shipment_method_code, text)                                    \
  F(Transaction_type, text)                                        \
  F(Transport_method, text)                                        \
  F(Partner_vat_id, text)                                          \
  F(Entry_exit_point, text)                                        \
  K(Area, text, "area_1")                                          \
  F(Transaction_specification, text)                               \
  F(Direct_transfer, boolean)                                      \
  F(Dimension_set_id, integer)                                     \
  F(Shipping_advice, text)                                         \
  F(Posting_from_whse_ref, integer)                                \
  F(Completely_shipped, boolean)                                   \
  F(Completely_received, boolean)                                  \
  F(Location_filter, text)                                         \
  F(Outbound_whse_handling_time, text)                             \
  F(Inbound_whse_handling_time, text)                              \
  F(Date_filter, date_only)                                        \
  F(Sustainability_lines_exist, boolean)                           \
  F(Total_co2e, number)                                            \
  F(Posted_shipped_total_co2e, number)                             \
  F(Has_shipped_lines, boolean)                                    \
  F(Assigned_user_id, text)                                        \
  F(Transport_operators, integer)                                  \
  F(Transit_from_date_time, date_time)                             \
  F(Transit_hours, integer)                                        \
  F(Transit_distance, number)                                      \
  F(Insurer_name, text)                                            \
  F(Insurer_policy_number, text)                                   \
  F(Foreign_trade, boolean)                                        \
  F(Vehicle_code, text)                                            \
  F(Trailer_1, text)                                               \
  F(Trailer_2, text)                                               \
  F(Medical_insurer_name, text)                                    \
  F(Medical_ins_policy_number, text)                               \
  F(Sat_weight_unit_of_measure, text)                              \
  F(Sat_international_trade_term, text)                            \
  F(Exchange_rate_usd, number)                                     \
  F(Sat_customs_regime, text)                                      \
  F(Sat_transfer_reason, text)                                     \
  F(Cfdi_export_code, text)

namespace bc2pg {
// Hands the list macro over by name so the declaring macro can call it inside bc2pg with its own
// TABLE, F and K, and anything built from the same name sees the same rows in the same order.
// Status, Shipping_time and both whse handling times are tagged text, and Comment is tagged
// boolean. These rows therefore take whatever form the text and boolean tags produce, not a time
// or numeric one. Changing a tag here changes every piece generated for that row at once.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_TRANSFER_HEADER)
}  // namespace bc2pg
