/*
 * Expands the dimension_set_tree_node field listing through BC2PG_DEFINE_TABLE in this translation
 * unit.
 */
#include "bc/dimension_set_tree_node.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_DIMENSION_SET_TREE_NODE)
}  // namespace bc2pg
