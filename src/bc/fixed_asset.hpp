// The fixed_asset table (BC table 5600): its record Fixed_asset and its copier, staged in
// q.bc_fixed_asset. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_FIXED_ASSET(TABLE, F, K)           \
  TABLE(Fixed_asset, fixed_asset, 5600, "fixed_asset") \
  F(No, Text)                                          \
  F(Description, Text)                                 \
  F(Search_description, Text)                          \
  F(Description_2, Text)                               \
  F(Fa_class_code, Text)                               \
  F(Fa_subclass_code, Text)                            \
  F(Global_dimension_1_code, Text)                     \
  F(Global_dimension_2_code, Text)                     \
  F(Location_code, Text)                               \
  F(Fa_location_code, Text)                            \
  F(Vendor_no, Text)                                   \
  F(Main_asset_component, Text)                        \
  F(Component_of_main_asset, Text)                     \
  F(Budgeted_asset, Boolean)                           \
  F(Warranty_date, Date_only)                          \
  F(Responsible_employee, Text)                        \
  F(Serial_no, Text)                                   \
  F(Last_date_modified, Date_only)                     \
  F(Insured, Boolean)                                  \
  F(Comment, Boolean)                                  \
  F(Blocked, Boolean)                                  \
  F(Maintenance_vendor_no, Text)                       \
  F(Under_maintenance, Boolean)                        \
  F(Next_service_date, Date_only)                      \
  F(Inactive, Boolean)                                 \
  F(Fa_posting_date_filter, Date_only)                 \
  F(No_series, Text)                                   \
  F(Fa_posting_group, Text)                            \
  F(Acquired, Boolean)                                 \
  K(Image, Text, "image_1")                            \
  F(Fa_location_id, Text)                              \
  F(Responsible_employee_id, Text)                     \
  F(Vehicle_licence_plate, Text)                       \
  F(Vehicle_year, Integer)                             \
  F(Vehicle_gross_weight, Number)                      \
  F(Sat_federal_autotransport, Text)                   \
  F(Sat_trailer_type, Text)                            \
  F(Sct_permission_type, Text)                         \
  F(Sct_permission_number, Text)                       \
  F(Sct_permission_no, Text)                           \
  F(Sat_classification_code, Text)                     \
  F(Bssi_master_security, Boolean)                     \
  F(Bssi_master_security_filter, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_FIXED_ASSET)
}  // namespace bc2pg
