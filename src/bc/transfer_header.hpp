// The transfer_header table (BC table 5740): its record Transfer_header and its copier, staged in
// q.bc_transfer_header. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_TRANSFER_HEADER(TABLE, F, K)                   \
  TABLE(Transfer_header, transfer_header, 5740, "transfer_header") \
  F(No, Text)                                                      \
  F(Transfer_from_code, Text)                                      \
  F(Transfer_from_name, Text)                                      \
  F(Transfer_from_name_2, Text)                                    \
  F(Transfer_from_address, Text)                                   \
  F(Transfer_from_address_2, Text)                                 \
  F(Transfer_from_post_code, Text)                                 \
  F(Transfer_from_city, Text)                                      \
  F(Transfer_from_county, Text)                                    \
  F(Trsf_from_country_region_code, Text)                           \
  F(Transfer_to_code, Text)                                        \
  F(Transfer_to_name, Text)                                        \
  F(Transfer_to_name_2, Text)                                      \
  F(Transfer_to_address, Text)                                     \
  F(Transfer_to_address_2, Text)                                   \
  F(Transfer_to_post_code, Text)                                   \
  F(Transfer_to_city, Text)                                        \
  F(Transfer_to_county, Text)                                      \
  F(Trsf_to_country_region_code, Text)                             \
  F(Posting_date, Date_only)                                       \
  F(Shipment_date, Date_only)                                      \
  F(Receipt_date, Date_only)                                       \
  F(Status, Text)                                                  \
  F(Comment, Boolean)                                              \
  F(Shortcut_dimension_1_code, Text)                               \
  F(Shortcut_dimension_2_code, Text)                               \
  F(In_transit_code, Text)                                         \
  F(No_series, Text)                                               \
  F(Last_shipment_no, Text)                                        \
  F(Last_receipt_no, Text)                                         \
  F(Transfer_from_contact, Text)                                   \
  F(Transfer_to_contact, Text)                                     \
  F(External_document_no, Text)                                    \
  F(Shipping_agent_code, Text)                                     \
  F(Shipping_agent_service_code, Text)                             \
  F(Shipping_time, Text)                                           \
  F(Shipment_method_code, Text)                                    \
  F(Transaction_type, Text)                                        \
  F(Transport_method, Text)                                        \
  F(Partner_vat_id, Text)                                          \
  F(Entry_exit_point, Text)                                        \
  K(Area, Text, "area_1")                                          \
  F(Transaction_specification, Text)                               \
  F(Direct_transfer, Boolean)                                      \
  F(Dimension_set_id, Integer)                                     \
  F(Shipping_advice, Text)                                         \
  F(Posting_from_whse_ref, Integer)                                \
  F(Completely_shipped, Boolean)                                   \
  F(Completely_received, Boolean)                                  \
  F(Location_filter, Text)                                         \
  F(Outbound_whse_handling_time, Text)                             \
  F(Inbound_whse_handling_time, Text)                              \
  F(Date_filter, Date_only)                                        \
  F(Sustainability_lines_exist, Boolean)                           \
  F(Total_co2e, Number)                                            \
  F(Posted_shipped_total_co2e, Number)                             \
  F(Has_shipped_lines, Boolean)                                    \
  F(Assigned_user_id, Text)                                        \
  F(Transport_operators, Integer)                                  \
  F(Transit_from_date_time, Date_time)                             \
  F(Transit_hours, Integer)                                        \
  F(Transit_distance, Number)                                      \
  F(Insurer_name, Text)                                            \
  F(Insurer_policy_number, Text)                                   \
  F(Foreign_trade, Boolean)                                        \
  F(Vehicle_code, Text)                                            \
  F(Trailer_1, Text)                                               \
  F(Trailer_2, Text)                                               \
  F(Medical_insurer_name, Text)                                    \
  F(Medical_ins_policy_number, Text)                               \
  F(Sat_weight_unit_of_measure, Text)                              \
  F(Sat_international_trade_term, Text)                            \
  F(Exchange_rate_usd, Number)                                     \
  F(Sat_customs_regime, Text)                                      \
  F(Sat_transfer_reason, Text)                                     \
  F(Cfdi_export_code, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_TRANSFER_HEADER)
}  // namespace bc2pg
