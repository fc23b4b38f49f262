// The location table (BC table 14): its record Location and its copier, staged in
// q.bc_location. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_LOCATION(TABLE, F, K)    \
  TABLE(Location, location, 14, "location")  \
  F(Code, Text)                              \
  F(Name, Text)                              \
  F(Default_bin_code, Text)                  \
  F(Name_2, Text)                            \
  F(Address, Text)                           \
  F(Address_2, Text)                         \
  F(City, Text)                              \
  F(Phone_no, Text)                          \
  F(Phone_no_2, Text)                        \
  F(Telex_no, Text)                          \
  F(Fax_no, Text)                            \
  F(Contact, Text)                           \
  F(Post_code, Text)                         \
  F(County, Text)                            \
  F(E_mail, Text)                            \
  F(Home_page, Text)                         \
  F(Country_region_code, Text)               \
  F(Use_as_in_transit, Boolean)              \
  F(Require_put_away, Boolean)               \
  F(Require_pick, Boolean)                   \
  F(Cross_dock_due_date_calc, Text)          \
  F(Use_cross_docking, Boolean)              \
  F(Require_receive, Boolean)                \
  F(Require_shipment, Boolean)               \
  F(Bin_mandatory, Boolean)                  \
  F(Directed_put_away_and_pick, Boolean)     \
  F(Default_bin_selection, Text)             \
  F(Outbound_whse_handling_time, Text)       \
  F(Inbound_whse_handling_time, Text)        \
  F(Transfer_doc_sending_profile, Text)      \
  F(Put_away_template_code, Text)            \
  F(Use_put_away_worksheet, Boolean)         \
  F(Pick_according_to_fefo, Boolean)         \
  F(Allow_breakbulk, Boolean)                \
  F(Bin_capacity_policy, Text)               \
  F(Pick_bin_policy, Text)                   \
  F(Check_whse_class, Boolean)               \
  F(Put_away_bin_policy, Text)               \
  F(Open_shop_floor_bin_code, Text)          \
  F(To_production_bin_code, Text)            \
  F(From_production_bin_code, Text)          \
  F(Prod_consump_whse_handling, Text)        \
  F(Adjustment_bin_code, Text)               \
  F(Prod_output_whse_handling, Text)         \
  F(Always_create_put_away_line, Boolean)    \
  F(Always_create_pick_line, Boolean)        \
  F(Special_equipment, Text)                 \
  F(Receipt_bin_code, Text)                  \
  F(Shipment_bin_code, Text)                 \
  F(Cross_dock_bin_code, Text)               \
  F(To_assembly_bin_code, Text)              \
  F(From_assembly_bin_code, Text)            \
  F(Asm_to_order_shpt_bin_code, Text)        \
  F(To_job_bin_code, Text)                   \
  F(Asm_consump_whse_handling, Text)         \
  F(Job_consump_whse_handling, Text)         \
  F(Base_calendar_code, Text)                \
  F(Use_adcs, Boolean)                       \
  F(Tax_area_code, Text)                     \
  F(Tax_exemption_no, Text)                  \
  F(Do_not_use_for_tax_calculation, Boolean) \
  F(Provincial_tax_area_code, Text)          \
  F(Sat_address_id, Integer)                 \
  F(Sat_certificate, Text)                   \
  F(Sat_state_code, Text)                    \
  F(Sat_municipality_code, Text)             \
  F(Sat_locality_code, Text)                 \
  F(Sat_suburb_id, Integer)                  \
  F(Id_ubicacion, Integer)                   \
  F(Ava_address_is_validated, Boolean)       \
  F(Ava_ava_tax_transaction, Boolean)        \
  F(Ava_afc_transaction, Boolean)            \
  F(Ava_afc_pcode, Integer)                  \
  F(Ava_afc_fips_code, Text)                 \
  F(Bssi_entity_id, Text)                    \
  F(Bssi_ic_entity, Text)                    \
  F(Bssi_master_security, Boolean)           \
  F(Bssi_master_security_filter, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_LOCATION)
}  // namespace bc2pg
