// The application_area_setup table (BC table 9178): its record Application_area_setup and its copier, staged
// in q.bc_application_area_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_APPLICATION_AREA_SETUP(TABLE, F, K)                                 \
  TABLE(Application_area_setup, application_area_setup, 9178, "application_area_setup") \
  F(Company_name, Text)                                                                 \
  F(Profile_id, Text)                                                                   \
  F(User_id, Text)                                                                      \
  F(Basic, Boolean)                                                                     \
  F(Suite, Boolean)                                                                     \
  F(Relationship_mgmt, Boolean)                                                         \
  F(Jobs, Boolean)                                                                      \
  F(Fixed_assets, Boolean)                                                              \
  F(Location, Boolean)                                                                  \
  F(Basic_hr, Boolean)                                                                  \
  F(Assembly, Boolean)                                                                  \
  F(Item_charges, Boolean)                                                              \
  F(Advanced, Boolean)                                                                  \
  F(Warehouse, Boolean)                                                                 \
  F(Service, Boolean)                                                                   \
  F(Manufacturing, Boolean)                                                             \
  F(Planning, Boolean)                                                                  \
  F(Dimensions, Boolean)                                                                \
  F(Item_tracking, Boolean)                                                             \
  F(Intercompany, Boolean)                                                              \
  F(Sales_return_order, Boolean)                                                        \
  F(Purch_return_order, Boolean)                                                        \
  F(Prepayments, Boolean)                                                               \
  F(Cost_accounting, Boolean)                                                           \
  F(Sales_budget, Boolean)                                                              \
  F(Purchase_budget, Boolean)                                                           \
  F(Item_budget, Boolean)                                                               \
  F(Sales_analysis, Boolean)                                                            \
  F(Purchase_analysis, Boolean)                                                         \
  F(Inventory_analysis, Boolean)                                                        \
  F(Reservation, Boolean)                                                               \
  F(Order_promising, Boolean)                                                           \
  F(Adcs, Boolean)                                                                      \
  F(Comments, Boolean)                                                                  \
  F(Record_links, Boolean)                                                              \
  F(Notes, Boolean)                                                                     \
  F(Vat, Boolean)                                                                       \
  F(Sales_tax, Boolean)                                                                 \
  F(Item_references, Boolean)                                                           \
  F(Basic_eu, Boolean)                                                                  \
  F(Basic_ca, Boolean)                                                                  \
  F(Basic_us, Boolean)                                                                  \
  F(Basic_mx, Boolean)                                                                  \
  F(Basic_au, Boolean)                                                                  \
  F(Basic_nz, Boolean)                                                                  \
  F(Basic_at, Boolean)                                                                  \
  F(Basic_ch, Boolean)                                                                  \
  F(Basic_de, Boolean)                                                                  \
  F(Basic_be, Boolean)                                                                  \
  F(Basic_cz, Boolean)                                                                  \
  F(Basic_dk, Boolean)                                                                  \
  F(Basic_es, Boolean)                                                                  \
  F(Basic_fi, Boolean)                                                                  \
  F(Basic_fr, Boolean)                                                                  \
  F(Basic_gb, Boolean)                                                                  \
  F(Basic_is, Boolean)                                                                  \
  F(Basic_it, Boolean)                                                                  \
  F(Basic_nl, Boolean)                                                                  \
  F(Basic_no, Boolean)                                                                  \
  F(Basic_ru, Boolean)                                                                  \
  F(Basic_se, Boolean)                                                                  \
  F(Vytlumapp_area, Boolean)                                                            \
  F(Vytrokapp_area, Boolean)                                                            \
  F(Wipfli_wibsapp_area, Boolean)                                                       \
  F(Iwx_warehouse_insight, Boolean)                                                     \
  F(Iwx_advanced_inventory_count, Boolean)                                              \
  F(Iwx_dynamic_ship, Boolean)                                                          \
  F(Iwx_print_node_connector, Boolean)                                                  \
  F(Iwx_wms_express, Boolean)                                                           \
  F(Iwx_counter_sales, Boolean)                                                         \
  F(Iwx_license_plate_mgmt, Boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_APPLICATION_AREA_SETUP)
}  // namespace bc2pg
