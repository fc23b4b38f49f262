// The posted_assembly_line table (BC table 911): its record Posted_assembly_line and its copier, staged in
// q.bc_posted_assembly_line. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_POSTED_ASSEMBLY_LINE(TABLE, F, K)                            \
  TABLE(Posted_assembly_line, posted_assembly_line, 911, "posted_assembly_line") \
  F(Document_no, Text)                                                           \
  F(Line_no, Integer)                                                            \
  F(Order_no, Text)                                                              \
  F(Order_line_no, Integer)                                                      \
  F(Type, Text)                                                                  \
  F(No, Text)                                                                    \
  F(Variant_code, Text)                                                          \
  F(Description, Text)                                                           \
  F(Description_2, Text)                                                         \
  F(Lead_time_offset, Text)                                                      \
  F(Resource_usage_type, Text)                                                   \
  F(Location_code, Text)                                                         \
  F(Shortcut_dimension_1_code, Text)                                             \
  F(Shortcut_dimension_2_code, Text)                                             \
  F(Bin_code, Text)                                                              \
  F(Position, Text)                                                              \
  F(Position_2, Text)                                                            \
  F(Position_3, Text)                                                            \
  F(Item_shpt_entry_no, Integer)                                                 \
  F(Quantity, Number)                                                            \
  F(Quantity_base, Number)                                                       \
  F(Due_date, Date_only)                                                         \
  F(Quantity_per, Number)                                                        \
  F(Qty_per_unit_of_measure, Number)                                             \
  F(Inventory_posting_group, Text)                                               \
  F(Gen_prod_posting_group, Text)                                                \
  F(Gen_bus_posting_group, Text)                                                 \
  F(Unit_cost, Number)                                                           \
  F(Cost_amount, Number)                                                         \
  F(Unit_of_measure_code, Text)                                                  \
  F(Dimension_set_id, Integer)                                                   \
  F(Sust_account_no, Text)                                                       \
  F(Sust_account_name, Text)                                                     \
  F(Sust_account_category, Text)                                                 \
  F(Sust_account_subcategory, Text)                                              \
  F(Co2e_per_unit, Number)                                                       \
  F(Total_co2e, Number)                                                          \
  F(Vytlumstandard_cy, Number)                                                   \
  F(Vytlumspecial_instructions, Text)                                            \
  F(Vytlumper_cy, Number)                                                        \
  F(Vytlumpounds_per_cy, Number)                                                 \
  F(Bssi_from_bom, Boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_POSTED_ASSEMBLY_LINE)
}  // namespace bc2pg
