// The assembly_setup table (BC table 905): its record Assembly_setup and its copier, staged in
// q.bc_assembly_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_ASSEMBLY_SETUP(TABLE, F, K)                \
  TABLE(Assembly_setup, assembly_setup, 905, "assembly_setup") \
  F(Primary_key, Text)                                         \
  F(Stockout_warning, Boolean)                                 \
  F(Assembly_order_nos, Text)                                  \
  F(Assembly_quote_nos, Text)                                  \
  F(Blanket_assembly_order_nos, Text)                          \
  F(Posted_assembly_order_nos, Text)                           \
  F(Copy_component_dimensions_from, Text)                      \
  F(Default_location_for_orders, Text)                         \
  F(Copy_comments_when_posting, Boolean)                       \
  F(Create_movements_automatically, Boolean)                   \
  F(Default_gen_bus_post_group, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_ASSEMBLY_SETUP)
}  // namespace bc2pg
