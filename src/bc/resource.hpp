// The resource table (BC table 156): its record Resource and its copier, staged in
// q.bc_resource. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// The field list for resource (table 156) has 69 entries in expansion order: 68 through F and one
// through K. The K entry passes Image with the extra string "image_1", which differs from the
// member's lowercased name, whereas F entries give only a name. The filter fields differ in type:
// Date_filter is date_only, Chargeable_filter is boolean, and Unit_of_measure_filter,
// Service_zone_filter and Bssi_master_security_filter are text. The number fields are the costs,
// prices, quantities, percentages, Capacity and emission figures.
#define BC2PG_TABLE_RESOURCE(TABLE, F, K)    \
  TABLE(Resource, resource, 156, "resource") \
  F(No, text)                                \
  F(Type, text)                              \
  F(Name, text)                              \
  F(Search_name, text)                       \
  F(Name_2, text)                            \
  F(Address, text)                           \
  F(Address_2, text)                         \
  F(City, text)                              \
  F(Social_security_no, text)                \
  F(Job_title, text)                         \
  F(Education, text)                         \
  F(Contract_class, text)                    \
  F(Employment_date, date_only)              \
  F(Resource_group_no, text)                 \
  F(Global_dimension_1_code, text)           \
  F(Global_dimension_2_code, text)           \
  F(Base_unit_of_measure, text)              \
  F(Direct_unit_cost, number)                \
  F(Indirect_cost_percent, number)           \
  F(Unit_cost, number)                       \
  F(Profit_percent, number)                  \
  F(Price_profit_calculation, text)          \
  F(Unit_price, number)                      \
  F(Vendor_no, text)                         \
  F(Last_date_modified, date_only)           \
  F(Comment, boolean)                        \
  F(Blocked, boolean)                        \
  F(Date_filter, date_only)                  \
  F(Unit_of_measure_filter, text)            \
  F(Capacity, number)                        \
  F(Qty_on_order_job, number)                \
  F(Qty_quoted_job, number)                  \
  F(Usage_qty, number)                       \
  F(Usage_cost, number)                      \
  F(Usage_price, number)                     \
  F(Sales_qty, number)                       \
  F(Sales_cost, number)                      \
  F(Sales_price, number)                     \
  F(Chargeable_filter, boolean)              \
  F(Gen_prod_posting_group, text)            \
  F(Post_code, text)                         \
  F(County, text)                            \
  F(Automatic_ext_texts, boolean)            \
  F(No_series, text)                         \
  F(Tax_group_code, text)                    \
  F(Vat_prod_posting_group, text)            \
  F(Country_region_code, text)               \
  F(Ic_partner_purch_g_l_acc_no, text)       \
  F(Unit_group_exists, boolean)              \
  K(Image, text, "image_1")                  \
  F(Privacy_blocked, boolean)                \
  F(Coupled_to_crm, boolean)                 \
  F(Coupled_to_dataverse, boolean)           \
  F(Qty_on_assembly_order, number)           \
  F(Use_time_sheet, boolean)                 \
  F(Time_sheet_owner_user_id, text)          \
  F(Time_sheet_approver_user_id, text)       \
  F(Default_deferral_template_code, text)    \
  F(Qty_on_service_order, number)            \
  F(Service_zone_filter, text)               \
  F(In_customer_zone, boolean)               \
  F(Default_sust_account, text)              \
  F(Default_co2_emission, number)            \
  F(Default_ch4_emission, number)            \
  F(Default_n2_o_emission, number)           \
  F(Co2e_per_unit, number)                   \
  F(Co2e_last_date_modified, date_only)      \
  F(Bssi_master_security, boolean)           \
  F(Bssi_master_security_filter, text)

namespace bc2pg {
// Declares the Resource record and its copier in bc2pg. The list macro must be defined before this
// line; placed above the #define, the name would not expand.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_RESOURCE)
}  // namespace bc2pg
