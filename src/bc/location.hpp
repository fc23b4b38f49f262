// The location table (BC table 14): its record Location and its copier, staged in
// q.bc_location. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for table 14, the longest shown at 78 F entries, held on one logical line by trailing
// backslashes. Only the last entry, Bssi_master_security_filter, lacks one, so a field appended
// after it needs a backslash added to that line. Only text, boolean and integer tags appear.
// Handling-time and date-calculation fields such as Cross_dock_due_date_calc and
// Outbound_whse_handling_time are tagged text, not a date or time tag. The fields prefixed Sat_,
// Ava_ and Bssi_, plus Id_ubicacion, sit together at the end. Every name fits F without K:
// Do_not_use_for_tax_calculation lowercased is exactly 30 characters, the most the
// manufacturing_cue list lets through F.
#define BC2PG_TABLE_LOCATION(TABLE, F, K)    \
  TABLE(Location, location, 14, "location")  \
  F(Code, text)                              \
  F(Name, text)                              \
  F(Default_bin_code, text)                  \
  F(Name_2, text)                            \
  F(Address, text)                           \
  F(Address_2, text)                         \
  F(City, text)                              \
  F(Phone_no, text)                          \
  F(Phone_no_2, text)                        \
  F(Telex_no, text)                          \
  F(Fax_no, text)                            \
  F(Contact, text)                           \
  F(Post_code, text)                         \
  F(County, text)                            \
  F(E_mail, text)                            \
  F(Home_page, text)                         \
  F(Country_region_code, text)               \
  F(Use_as_in_transit, boolean)              \
  F(Require_put_away, boolean)               \
  F(Require_pick, boolean)                   \
  F(Cross_dock_due_date_calc, text)          \
  F(Use_cross_docking, boolean)              \
  F(Require_receive, boolean)                \
  F(Require_shipment, boolean)               \
  F(Bin_mandatory, boolean)                  \
  F(Directed_put_away_and_pick, boolean)     \
  F(Default_bin_selection, text)             \
  F(Outbound_whse_handling_time, text)       \
  F(Inbound_whse_handling_time, text)        \
  F(Transfer_doc_sending_profile, text)      \
  F(Put_away_template_code, text)            \
  F(Use_put_away_worksheet, boolean)         \
  F(Pick_according_to_fefo, boolean)         \
  F(Allow_breakbulk, boolean)                \
  F(Bin_capacity_policy, text)               \
  F(Pick_bin_policy, text)                   \
  F(Check_whse_class, boolean)               \
  F(Put_away_bin_policy, text)               \
  F(Open_shop_floor_bin_code, text)          \
  F(To_production_bin_code, text)            \
  F(From_production_bin_code, text)          \
  F(Prod_consump_whse_handling, text)        \
  F(Adjustment_bin_code, text)               \
  F(Prod_output_whse_handling, text)         \
  F(Always_create_put_away_line, boolean)    \
  F(Always_create_pick_line, boolean)        \
  F(Special_equipment, text)                 \
  F(Receipt_bin_code, text)                  \
  F(Shipment_bin_code, text)                 \
  F(Cross_dock_bin_code, text)               \
  F(To_assembly_bin_code, text)              \
  F(From_assembly_bin_code, text)            \
  F(Asm_to_order_shpt_bin_code, text)        \
  F(To_job_bin_code, text)                   \
  F(Asm_consump_whse_handling, text)         \
  F(Job_consump_whse_handling, text)         \
  F(Base_calendar_code, text)                \
  F(Use_adcs, boolean)                       \
  F(Tax_area_code, text)                     \
  F(Tax_exemption_no, text)                  \
  F(Do_not_use_for_tax_calculation, boolean) \
  F(Provincial_tax_area_code, text)          \
  F(Sat_address_id, integer)                 \
  F(Sat_certificate, text)                   \
  F(Sat_state_code, text)                    \
  F(Sat_municipality_code, text)             \
  F(Sat_locality_code, text)                 \
  F(Sat_suburb_id, integer)                  \
  F(Id_ubicacion, integer)                   \
  F(Ava_address_is_validated, boolean)       \
  F(Ava_ava_tax_transaction, boolean)        \
  F(Ava_afc_transaction, boolean)            \
  F(Ava_afc_pcode, integer)                  \
  F(Ava_afc_fips_code, text)                 \
  F(Bssi_entity_id, text)                    \
  F(Bssi_ic_entity, text)                    \
  F(Bssi_master_security, boolean)           \
  F(Bssi_master_security_filter, text)

namespace bc2pg {
// Expands the list with BC2PG_DECLARE_TABLE inside bc2pg. location.cpp includes this header and
// expands the same list with BC2PG_DEFINE_TABLE, so all 78 fields reach both from this one place.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_LOCATION)
}  // namespace bc2pg
