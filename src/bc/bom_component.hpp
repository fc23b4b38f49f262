// The bom_component table (BC table 90): its record Bom_component and its copier, staged in
// q.bc_bom_component. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_BOM_COMPONENT(TABLE, F, K)             \
  TABLE(Bom_component, bom_component, 90, "bom_component") \
  F(Parent_item_no, Text)                                  \
  F(Line_no, Integer)                                      \
  F(Type, Text)                                            \
  F(No, Text)                                              \
  F(Assembly_bom, Boolean)                                 \
  F(Description, Text)                                     \
  F(Unit_of_measure_code, Text)                            \
  F(Quantity_per, Number)                                  \
  F(Position, Text)                                        \
  F(Position_2, Text)                                      \
  F(Position_3, Text)                                      \
  F(Machine_no, Text)                                      \
  F(Lead_time_offset, Text)                                \
  F(Bom_description, Text)                                 \
  F(Resource_usage_type, Text)                             \
  F(Variant_code, Text)                                    \
  F(Installed_in_line_no, Integer)                         \
  F(Installed_in_item_no, Text)                            \
  F(Vytlumstandard_cy, Number)                             \
  F(Vytlumspecial_instructions, Text)                      \
  F(Vytlumper_cy, Number)                                  \
  F(Vytlumpounds_per_cy, Number)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BOM_COMPONENT)
}  // namespace bc2pg
