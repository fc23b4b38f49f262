// The posted_assembly_line table (BC table 911): its record Posted_assembly_line and its copier, staged in
// q.bc_posted_assembly_line. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// This list has 42 columns, all as two-argument F entries and none as K. Line_no, Order_line_no,
// Item_shpt_entry_no and Dimension_set_id are integer. Due_date is date_only, and the quantity,
// cost and Co2e columns are number. Position, Position_2 and Position_3 are three separate text
// columns. Entries expand in written order, ending at Bssi_from_bom. That is the only line without
// a trailing backslash, so appending a column means adding a backslash to it first.
#define BC2PG_TABLE_POSTED_ASSEMBLY_LINE(TABLE, F, K)                            \
  TABLE(Posted_assembly_line, posted_assembly_line, 911, "posted_assembly_line") \
  F(Document_no, text)                                                           \
  F(Line_no, integer)                                                            \
  F(Order_no, text)                                                              \
  F(Order_line_no, integer)                                                      \
  F(Type, text)                                                                  \
  F(No, text)                                                                    \
  F(Variant_code, text)                                                          \
  F(Description, text)                                                           \
  F(Description_2, text)                                                         \
  F(Lead_time_offset, text)                                                      \
  F(Resource_usage_type, text)                                                   \
  F(Location_code, text)                                                         \
  F(Shortcut_dimension_1_code, text)                                             \
  F(Shortcut_dimension_2_code, text)                                             \
  F(Bin_code, text)                                                              \
  F(Position, text)                                                              \
  F(Position_2, text)                                                            \
  F(Position_3, text)                                                            \
  F(Item_shpt_entry_no, integer)                                                 \
  F(Quantity, number)                                                            \
  F(Quantity_base, number)                                                       \
  F(Due_date, date_only)                                                         \
  F(Quantity_per, number)                                                        \
  F(Qty_per_unit_of_measure, number)                                             \
  F(Inventory_posting_group, text)                                               \
  F(Gen_prod_posting_group, text)                                                \
  F(Gen_bus_posting_group, text)                                                 \
  F(Unit_cost, number)                                                           \
  F(Cost_amount, number)                                                         \
  F(Unit_of_measure_code, text)                                                  \
  F(Dimension_set_id, integer)                                                   \
  F(Sust_account_no, text)                                                       \
  F(Sust_account_name, text)                                                     \
  F(Sust_account_category, text)                                                 \
  F(Sust_account_subcategory, text)                                              \
  F(Co2e_per_unit, number)                                                       \
  F(Total_co2e, number)                                                          \
  F(Vytlumstandard_cy, number)                                                   \
  F(Vytlumspecial_instructions, text)                                            \
  F(Vytlumper_cy, number)                                                        \
  F(Vytlumpounds_per_cy, number)                                                 \
  F(Bssi_from_bom, boolean)

namespace bc2pg {
// BC2PG_DECLARE_TABLE gets the list macro unexpanded and applies it with its own TABLE, F and K.
// The .cpp gives the same name to BC2PG_DEFINE_TABLE, so the declared and defined columns come
// from this one list. The .cpp reaches both the list and copier/table.hpp only through this
// header.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_POSTED_ASSEMBLY_LINE)
}  // namespace bc2pg
