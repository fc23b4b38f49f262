// The bom_component table (BC table 90): its record Bom_component and its copier, staged in
// q.bc_bom_component. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Only F is used, with the tags text, integer, boolean and number. Lead_time_offset is text rather
// than a number or date. The Vytlum fields keep their names as written: three number fields and
// one text field, Vytlumspecial_instructions. Vytlumpounds_per_cy is the last line and has no
// backslash, so appending a field means adding one there.
#define BC2PG_TABLE_BOM_COMPONENT(TABLE, F, K)             \
  TABLE(Bom_component, bom_component, 90, "bom_component") \
  F(Parent_item_no, text)                                  \
  F(Line_no, integer)                                      \
  F(Type, text)                                            \
  F(No, text)                                              \
  F(Assembly_bom, boolean)                                 \
  F(Description, text)                                     \
  F(Unit_of_measure_code, text)                            \
  F(Quantity_per, number)                                  \
  F(Position, text)                                        \
  F(Position_2, text)                                      \
  F(Position_3, text)                                      \
  F(Machine_no, text)                                      \
  F(Lead_time_offset, text)                                \
  F(Bom_description, text)                                 \
  F(Resource_usage_type, text)                             \
  F(Variant_code, text)                                    \
  F(Installed_in_line_no, integer)                         \
  F(Installed_in_item_no, text)                            \
  F(Vytlumstandard_cy, number)                             \
  F(Vytlumspecial_instructions, text)                      \
  F(Vytlumper_cy, number)                                  \
  F(Vytlumpounds_per_cy, number)

namespace bc2pg {
// BC2PG_DECLARE_TABLE gets the list macro by name, so it chooses the TABLE, F and K definitions
// used when it expands the list, as bom_component.cpp does with BC2PG_DEFINE_TABLE.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BOM_COMPONENT)
}  // namespace bc2pg
