// The dimension_set_tree_node table (BC table 481): its record Dimension_set_tree_node and its copier, staged
// in q.bc_dimension_set_tree_node. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_DIMENSION_SET_TREE_NODE(TABLE, F, K)                                  \
  TABLE(Dimension_set_tree_node, dimension_set_tree_node, 481, "dimension_set_tree_node") \
  F(Parent_dimension_set_id, integer)                                                     \
  F(Dimension_value_id, integer)                                                          \
  F(Dimension_set_id, integer)                                                            \
  F(In_use, boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_DIMENSION_SET_TREE_NODE)
}  // namespace bc2pg
