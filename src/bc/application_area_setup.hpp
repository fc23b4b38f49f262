// The application_area_setup table (BC table 9178): its record Application_area_setup and its copier, staged
// in q.bc_application_area_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for BC table 9178, expanded in the written order by the caller's TABLE, F and K
// macros. Only the first three entries, Company_name, Profile_id and User_id, carry the text tag.
// Every entry after them, from Basic through the prefixed flags at the end, is boolean. All
// entries use F, and none uses K. The longest name lowercases to 28 characters, inside the
// 30-character length that the K entries elsewhere cut their strings to.
#define BC2PG_TABLE_APPLICATION_AREA_SETUP(TABLE, F, K)                                 \
  TABLE(Application_area_setup, application_area_setup, 9178, "application_area_setup") \
  F(Company_name, text)                                                                 \
  F(Profile_id, text)                                                                   \
  F(User_id, text)                                                                      \
  F(Basic, boolean)                                                                     \
  F(Suite, boolean)                                                                     \
  F(Relationship_mgmt, boolean)                                                         \
  F(Jobs, boolean)                                                                      \
  F(Fixed_assets, boolean)                                                              \
  F(Location, boolean)                                                                  \
  F(Basic_hr, boolean)                                                                  \
  F(Assembly, boolean)                                                                  \
  F(Item_charges, boolean)                                                              \
  F(Advanced, boolean)                                                                  \
  F(Warehouse, boolean)                                                                 \
  F(Service, boolean)                                                                   \
  F(Manufacturing, boolean)                                                             \
  F(Planning, boolean)                                                                  \
  F(Dimensions, boolean)                                                                \
  F(Item_tracking, boolean)                                                             \
  F(Intercompany, boolean)                                                              \
  F(Sales_return_order, boolean)                                                        \
  F(Purch_return_order, boolean)                                                        \
  F(Prepayments, boolean)                                                               \
  F(Cost_accounting, boolean)                                                           \
  F(Sales_budget, boolean)                                                              \
  F(Purchase_budget, boolean)                                                           \
  F(Item_budget, boolean)                                                               \
  F(Sales_analysis, boolean)                                                            \
  F(Purchase_analysis, boolean)                                                         \
  F(Inventory_analysis, boolean)                                                        \
  F(Reservation, boolean)                                                               \
  F(Order_promising, boolean)                                                           \
  F(Adcs, boolean)                                                                      \
  F(Comments, boolean)                                                                  \
  F(Record_links, boolean)                                                              \
  F(Notes, boolean)                                                                     \
  F(Vat, boolean)                                                                       \
  F(Sales_tax, boolean)                                                                 \
  F(Item_references, boolean)                                                           \
  F(Basic_eu, boolean)                                                                  \
  F(Basic_ca, boolean)                                                                  \
  F(Basic_us, boolean)                                                                  \
  F(Basic_mx, boolean)                                                                  \
  F(Basic_au, boolean)                                                                  \
  F(Basic_nz, boolean)                                                                  \
  F(Basic_at, boolean)                                                                  \
  F(Basic_ch, boolean)                                                                  \
  F(Basic_de, boolean)                                                                  \
  F(Basic_be, boolean)                                                                  \
  F(Basic_cz, boolean)                                                                  \
  F(Basic_dk, boolean)                                                                  \
  F(Basic_es, boolean)                                                                  \
  F(Basic_fi, boolean)                                                                  \
  F(Basic_fr, boolean)                                                                  \
  F(Basic_gb, boolean)                                                                  \
  F(Basic_is, boolean)                                                                  \
  F(Basic_it, boolean)                                                                  \
  F(Basic_nl, boolean)                                                                  \
  F(Basic_no, boolean)                                                                  \
  F(Basic_ru, boolean)                                                                  \
  F(Basic_se, boolean)                                                                  \
  F(Vytlumapp_area, boolean)                                                            \
  F(Vytrokapp_area, boolean)                                                            \
  F(Wipfli_wibsapp_area, boolean)                                                       \
  F(Iwx_warehouse_insight, boolean)                                                     \
  F(Iwx_advanced_inventory_count, boolean)                                              \
  F(Iwx_dynamic_ship, boolean)                                                          \
  F(Iwx_print_node_connector, boolean)                                                  \
  F(Iwx_wms_express, boolean)                                                           \
  F(Iwx_counter_sales, boolean)                                                         \
  F(Iwx_license_plate_mgmt, boolean)

namespace bc2pg {
// Expands the list as declarations inside bc2pg, and application_area_setup.cpp passes the same
// list to BC2PG_DEFINE_TABLE. Because both sides expand one macro, adding a flag takes just one
// new F line in the list above. Its position in the list sets where it falls in every expansion,
// and neither the BC2PG_DECLARE_TABLE nor the BC2PG_DEFINE_TABLE call site needs editing.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_APPLICATION_AREA_SETUP)
}  // namespace bc2pg
