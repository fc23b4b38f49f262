// The fixed_asset table (BC table 5600): its record Fixed_asset and its copier, staged in
// q.bc_fixed_asset. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for Fixed_asset; the caller's TABLE, F and K decide what each entry becomes, in the
// order written. Image is the one K entry. It carries the name string "image_1", which differs
// from its lowercased field name "image", while every F entry carries only a name and a kind.
// Warranty_date, Last_date_modified, Next_service_date and Fa_posting_date_filter use date_only.
// Vehicle_year is integer and Vehicle_gross_weight is number, and Comment, like Insured and
// Blocked, is a boolean. Sct_permission_number and Sct_permission_no are separate entries. Adding
// a field after Bssi_master_security_filter needs a backslash on that line first.
#define BC2PG_TABLE_FIXED_ASSET(TABLE, F, K)           \
  TABLE(Fixed_asset, fixed_asset, 5600, "fixed_asset") \
  F(No, text)                                          \
  F(Description, text)                                 \
  F(Search_description, text)                          \
  F(Description_2, text)                               \
  F(Fa_class_code, text)                               \
  F(Fa_subclass_code, text)                            \
  F(Global_dimension_1_code, text)                     \
  F(Global_dimension_2_code, text)                     \
  F(Location_code, text)                               \
  F(Fa_location_code, text)                            \
  F(Vendor_no, text)                                   \
  F(Main_asset_component, text)                        \
  F(Component_of_main_asset, text)                     \
  F(Budgeted_asset, boolean)                           \
  F(Warranty_date, date_only)                          \
  F(Responsible_employee, text)                        \
  F(Serial_no, text)                                   \
  F(Last_date_modified, date_only)                     \
  F(Insured, boolean)                                  \
  F(Comment, boolean)                                  \
  F(Blocked, boolean)                                  \
  F(Maintenance_vendor_no, text)                       \
  F(Under_maintenance, boolean)                        \
  F(Next_service_date, date_only)                      \
  F(Inactive, boolean)                                 \
  F(Fa_posting_date_filter, date_only)                 \
  F(No_series, text)                                   \
  F(Fa_posting_group, text)                            \
  F(Acquired, boolean)                                 \
  K(Image, text, "image_1")                            \
  F(Fa_location_id, text)                              \
  F(Responsible_employee_id, text)                     \
  F(Vehicle_licence_plate, text)                       \
  F(Vehicle_year, integer)                             \
  F(Vehicle_gross_weight, number)                      \
  F(Sat_federal_autotransport, text)                   \
  F(Sat_trailer_type, text)                            \
  F(Sct_permission_type, text)                         \
  F(Sct_permission_number, text)                       \
  F(Sct_permission_no, text)                           \
  F(Sat_classification_code, text)                     \
  F(Bssi_master_security, boolean)                     \
  F(Bssi_master_security_filter, text)

namespace bc2pg {
// Applies the list through BC2PG_DECLARE_TABLE inside bc2pg, so the Image entry goes through the K
// that macro supplies and every other entry through its F.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_FIXED_ASSET)
}  // namespace bc2pg
