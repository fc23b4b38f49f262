// The resource table (BC table 156): its record Resource and its copier, staged in
// q.bc_resource. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_RESOURCE(TABLE, F, K)    \
  TABLE(Resource, resource, 156, "resource") \
  F(No, Text)                                \
  F(Type, Text)                              \
  F(Name, Text)                              \
  F(Search_name, Text)                       \
  F(Name_2, Text)                            \
  F(Address, Text)                           \
  F(Address_2, Text)                         \
  F(City, Text)                              \
  F(Social_security_no, Text)                \
  F(Job_title, Text)                         \
  F(Education, Text)                         \
  F(Contract_class, Text)                    \
  F(Employment_date, Date_only)              \
  F(Resource_group_no, Text)                 \
  F(Global_dimension_1_code, Text)           \
  F(Global_dimension_2_code, Text)           \
  F(Base_unit_of_measure, Text)              \
  F(Direct_unit_cost, Number)                \
  F(Indirect_cost_percent, Number)           \
  F(Unit_cost, Number)                       \
  F(Profit_percent, Number)                  \
  F(Price_profit_calculation, Text)          \
  F(Unit_price, Number)                      \
  F(Vendor_no, Text)                         \
  F(Last_date_modified, Date_only)           \
  F(Comment, Boolean)                        \
  F(Blocked, Boolean)                        \
  F(Date_filter, Date_only)                  \
  F(Unit_of_measure_filter, Text)            \
  F(Capacity, Number)                        \
  F(Qty_on_order_job, Number)                \
  F(Qty_quoted_job, Number)                  \
  F(Usage_qty, Number)                       \
  F(Usage_cost, Number)                      \
  F(Usage_price, Number)                     \
  F(Sales_qty, Number)                       \
  F(Sales_cost, Number)                      \
  F(Sales_price, Number)                     \
  F(Chargeable_filter, Boolean)              \
  F(Gen_prod_posting_group, Text)            \
  F(Post_code, Text)                         \
  F(County, Text)                            \
  F(Automatic_ext_texts, Boolean)            \
  F(No_series, Text)                         \
  F(Tax_group_code, Text)                    \
  F(Vat_prod_posting_group, Text)            \
  F(Country_region_code, Text)               \
  F(Ic_partner_purch_g_l_acc_no, Text)       \
  F(Unit_group_exists, Boolean)              \
  K(Image, Text, "image_1")                  \
  F(Privacy_blocked, Boolean)                \
  F(Coupled_to_crm, Boolean)                 \
  F(Coupled_to_dataverse, Boolean)           \
  F(Qty_on_assembly_order, Number)           \
  F(Use_time_sheet, Boolean)                 \
  F(Time_sheet_owner_user_id, Text)          \
  F(Time_sheet_approver_user_id, Text)       \
  F(Default_deferral_template_code, Text)    \
  F(Qty_on_service_order, Number)            \
  F(Service_zone_filter, Text)               \
  F(In_customer_zone, Boolean)               \
  F(Default_sust_account, Text)              \
  F(Default_co2_emission, Number)            \
  F(Default_ch4_emission, Number)            \
  F(Default_n2_o_emission, Number)           \
  F(Co2e_per_unit, Number)                   \
  F(Co2e_last_date_modified, Date_only)      \
  F(Bssi_master_security, Boolean)           \
  F(Bssi_master_security_filter, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_RESOURCE)
}  // namespace bc2pg
