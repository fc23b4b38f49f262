// The assembly_setup table (BC table 905): its record Assembly_setup and its copier, staged in
// q.bc_assembly_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_ASSEMBLY_SETUP(TABLE, F, K)                \
  TABLE(Assembly_setup, assembly_setup, 905, "assembly_setup") \
  F(Primary_key, text)                                         \
  F(Stockout_warning, boolean)                                 \
  F(Assembly_order_nos, text)                                  \
  F(Assembly_quote_nos, text)                                  \
  F(Blanket_assembly_order_nos, text)                          \
  F(Posted_assembly_order_nos, text)                           \
  F(Copy_component_dimensions_from, text)                      \
  F(Default_location_for_orders, text)                         \
  F(Copy_comments_when_posting, boolean)                       \
  F(Create_movements_automatically, boolean)                   \
  F(Default_gen_bus_post_group, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_ASSEMBLY_SETUP)
}  // namespace bc2pg
